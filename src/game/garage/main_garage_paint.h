#pragma once
#include <vector>

#include "platform/core/object.h"
#include "platform/core/operations.h"

namespace cw {
class GameObject;
}  // namespace cw

namespace cw::game {

class MainGarageManager;

// The colour steps: paint and metallic finish on six areas, LED underglow and window tint.
// Part of MainGarageManager, which inherits it: published and wired as MainGarageManager.<field>.
struct PaintFields {
  std::vector<Ref<GameObject>> allPaintButtons;
  std::vector<Ref<GameObject>> allMetalButtons;
  Ref<GameObject> paintButtonsParent;
  Ref<GameObject> paintButtonsPivot;
  Ref<GameObject> metalButtonsParent;
  Ref<GameObject> metalButtonsPivot;
  Ref<GameObject> metalSelectorParent;  // the row of metallic finishes
  int currentMetalPrice = 0;            // base price of the metal area on show
};

// Binds this concern's operations by name (called from MainGarageManager::BindOperations).
void BindPaintOperations(OperationBinder<MainGarageManager>& b);

}  // namespace cw::game
