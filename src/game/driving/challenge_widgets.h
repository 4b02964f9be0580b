#pragma once
// The challenge and speed-camera widgets the driving scene's content wires into MenuController.
#include <array>

#include "platform/core/game_object.h"

namespace cw {
class Button;
class Label;
class Slider;
}  // namespace cw

namespace cw::game {

// One dashboard per challenge kind; the parts a kind does not use stay empty.
struct ChallengeDashboard {
  Ref<GameObject> root;
  Ref<Label> title;
  Ref<Label> timerLabel;
  Ref<Label> totalLabel;      // checkpoints in the layout
  Ref<Label> completedLabel;  // the index of the checkpoint the gate is on
  Ref<GameObject> lapGroup;
  Ref<GameObject> noLapGroup;
  Ref<Label> totalLapLabel;
  Ref<Label> currentLapLabel;
  Ref<GameObject> extraTimeButton;
  Ref<Label> extraTimeLabel;
  Ref<Label> pointsLabel;
  Ref<Label> requiredLabel;
  Ref<Slider> slider;
  Ref<GameObject> timeGroup;        // drift challenge, time mode
  Ref<GameObject> checkpointGroup;  // drift challenge, checkpoint mode
  Ref<GameObject> wrongWaySign;
  Ref<GameObject> nextCheckpointButton;  // parkour
  Ref<Label> nextCheckpointPrice;
  Ref<GameObject> returnButton;  // parkour
  Ref<GameObject> returnAdvisor;
  Ref<GameObject> smashPopup;  // smash show
  Ref<Label> smashPopupLabel;
};

struct ChallengeWidgets {
  // The offer, under the challenge-trigger group.
  Ref<GameObject> offerPanel;
  Ref<Label> offerTitle;
  Ref<Label> offerCashLabel;
  // The bet panel.
  Ref<GameObject> betPanel;
  Ref<Label> betWinLabel;
  Ref<Label> betLoseLabel;
  Ref<Button> acceptBetButton;
  Ref<Button> cancelBetButton;
  Ref<GameObject> videoButton;
  Ref<Label> videoLabel;
  Ref<Label> betTip;
  // Running.
  ChallengeDashboard timeTrial;
  ChallengeDashboard parkour;
  ChallengeDashboard streetShow;
  ChallengeDashboard driftExtreme;
  Ref<GameObject> startPanel;  // the countdown
  Ref<Label> countdownLabel;
  Ref<GameObject> loadingPanel;
  Ref<GameObject> leaveButton;
  // Results.
  Ref<GameObject> resultsGroup;
  Ref<GameObject> finishPanel;
  Ref<GameObject> failurePanel;
  std::array<Ref<Label>, 2> cashLabels;
  std::array<Ref<Label>, 2> diamondLabels;
  Ref<Label> rewardLabel;
  Ref<GameObject> cashPivot;
  Ref<GameObject> continueButton;
  // Speed cameras.
  Ref<GameObject> capturePanel;
  Ref<Label> captureCashLabel;
  Ref<Label> captureSpeedLabel;
  Ref<GameObject> flash;
  Ref<GameObject> tooSlowPanel;
  Ref<Label> tooSlowRequiredLabel;
  Ref<Label> tooSlowMeasuredLabel;
  Ref<Label> tooSlowPriceLabel;
  // The quick info of a start the car passes near.
  Ref<GameObject> eventInfoPanel;
  Ref<Label> eventInfoName;
  Ref<Label> eventInfoPurpose;
  Ref<Label> eventInfoCash;
};

}  // namespace cw::game
