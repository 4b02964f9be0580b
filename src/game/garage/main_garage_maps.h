#pragma once
#include <vector>

#include "platform/core/object.h"
#include "platform/core/operations.h"

namespace cw {
class Button;
class GameObject;
class Label;
class ScrollView;
}  // namespace cw

namespace cw::game {

class MainGarageManager;

// The drive choice and the maps: modes, stunt levels and their locks, map read-outs.
// Part of MainGarageManager, which inherits it: published and wired as MainGarageManager.<field>.
struct MapFields {
  Ref<GameObject> mapsMenuParent;
  std::vector<Ref<Label>> mapKMLabels;
  // Stunt levels (the drive choice): buttons and their locks.
  std::vector<Ref<Button>> levelsLocksBtn;
  std::vector<Ref<GameObject>> levelsLocks;
  Ref<ScrollView> levelListScroll;
};

// Binds this concern's operations by name (called from MainGarageManager::BindOperations).
void BindMapOperations(OperationBinder<MainGarageManager>& b);

}  // namespace cw::game
