#pragma once
#include <string>

#include "platform/core/operations.h"

namespace cw::game {

class MainGarageManager;

// The garage's controller and screens in a shop of the open world. Part of MainGarageManager,
// which inherits it: published and wired as MainGarageManager.<field>.
struct ShopFields {
  // Empty in the garage; "TuningShop" or "CarShop" when the showroom is that shop. A shop opens on
  // its own screens, titles its main view with its name, counts no garage opening and leaves
  // for "Freeroam2" through the loading scene.
  std::string shopScene;
};

// Binds this concern's operations by name (called from MainGarageManager::BindOperations).
void BindShopOperations(OperationBinder<MainGarageManager>& b);

}  // namespace cw::game
