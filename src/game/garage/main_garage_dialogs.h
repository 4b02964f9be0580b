#pragma once

#include "platform/core/object.h"
#include "platform/core/operations.h"

namespace cw {
class GameObject;
class Label;
}  // namespace cw

namespace cw::game {

class MainGarageManager;

// Messages, warnings, the confirmation dialog, the rating and follow prompts, leaving the game.
// Part of MainGarageManager, which inherits it: published and wired as MainGarageManager.<field>.
struct DialogFields {
  Ref<GameObject> buyConfirmationParent;  // the shared confirmation dialog
  Ref<GameObject> buyConfirmationPivot;
  Ref<GameObject> messageParent;
  Ref<GameObject> messagePivot;
  Ref<Label> messageLabel;
  Ref<GameObject> mainWarningParent;
  Ref<Label> mainWarningLabel;
  Ref<GameObject> newCareerCreatedParent;
  Ref<GameObject> exitGameConfirmation;
  Ref<GameObject> exitGamePivot;
  Ref<Label> exitGameLabel;  // says whether progress is being saved
  Ref<GameObject> adLoadingParent;
  Ref<GameObject> rewardAdSuccesParent;
  // Rating and follow prompts.
  Ref<GameObject> askForEnyingParent;
  Ref<GameObject> askForEnyingPivot;
  Ref<GameObject> enyingPivot;
  Ref<GameObject> notEnyingPivot;
  Ref<GameObject> enyingFollowPivot;
  Ref<GameObject> thanksForEnyingPivot;
  Ref<GameObject> askForFollowingParent;
  Ref<GameObject> followButton;         // hidden when no follow page is set
  Ref<GameObject> privacyPolicyButton;  // hidden when no privacy page is set
  Ref<GameObject> askForFollowingPivot;
  Ref<GameObject> thanksForFollowingPivot;
};

// Binds this concern's operations by name (called from MainGarageManager::BindOperations).
void BindDialogOperations(OperationBinder<MainGarageManager>& b);

}  // namespace cw::game
