#pragma once
#include <vector>

#include "platform/core/object.h"
#include "platform/core/operations.h"

namespace cw {
class GameObject;
}  // namespace cw

namespace cw::game {

class MainGarageManager;

// The body parts screen: hoods, roof scoops, spoilers and the other fitted parts.
// Part of MainGarageManager, which inherits it: published and wired as MainGarageManager.<field>.
struct BodyPartFields {
  Ref<GameObject> partsParent;
  std::vector<Ref<GameObject>> allPartButtons;
};

// Binds this concern's operations by name (called from MainGarageManager::BindOperations).
void BindBodyPartOperations(OperationBinder<MainGarageManager>& b);

}  // namespace cw::game
