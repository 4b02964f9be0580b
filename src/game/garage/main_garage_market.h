#pragma once
#include <vector>

#include "platform/core/object.h"
#include "platform/core/operations.h"

namespace cw {
class Button;
class GameObject;
class Label;
}  // namespace cw

namespace cw::game {

class MainGarageManager;

// The currency labels and the market panel.
// Part of MainGarageManager, which inherits it: published and wired as MainGarageManager.<field>.
struct MarketFields {
  Ref<GameObject> storePanel;  // the market panel
  Ref<GameObject> purchasedCarParent;
  Ref<Button> openMarketButton;
  Ref<Label> cashLabel;
  Ref<Label> diamondLabel;
  std::vector<Ref<Label>> cas;   // further cash labels
  std::vector<Ref<Label>> diam;  // further diamond labels (the first four are written)
};

// Binds this concern's operations by name (called from MainGarageManager::BindOperations).
void BindMarketOperations(OperationBinder<MainGarageManager>& b);

}  // namespace cw::game
