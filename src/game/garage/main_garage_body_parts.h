#pragma once
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/operations.h"

namespace cw {
class GameObject;
class Label;
}  // namespace cw

namespace cw::game {

class MainGarageManager;

// The body parts screen: hoods, roof scoops, spoilers and the other fitted parts.
// Part of MainGarageManager, which inherits it: published and wired as MainGarageManager.<field>.
struct BodyPartFields {
  Ref<GameObject> partsParent;
  std::vector<Ref<GameObject>> allPartButtons;
  // Preview copies of the car's part models on its parts anchor, one list shown at a time.
  std::vector<Ref<GameObject>> spoilers;
  std::vector<Ref<GameObject>> hoods;
  std::vector<Ref<GameObject>> roofScoops;  // no models exist; never filled
  std::string currentPartType;              // "Spoilers", "Hoods" or "" before a list is chosen
  int currentPartNumber = -1;               // the entry on show in the chosen list
  int shownPartNumber = -1;                 // the entry last shown, hidden by the next step
  Ref<Label> partNameLabel;
  Ref<Label> partPriceLabel;
  Ref<GameObject> partInstallButton;
  Ref<GameObject> partInstalledBadge;
};

// Binds this concern's operations by name (called from MainGarageManager::BindOperations).
void BindBodyPartOperations(OperationBinder<MainGarageManager>& b);

}  // namespace cw::game
