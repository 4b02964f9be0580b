#pragma once

#include "platform/core/operations.h"

namespace cw::game {

class MainGarageManager;

// The rims and stance screen: rims, tyres, ride height and wheel placement.
// Part of MainGarageManager, which inherits it: published and wired as MainGarageManager.<field>.
struct RimsAndStanceFields {
  // The screen's widgets and values go here as it is built.
};

// Binds this concern's operations by name (called from MainGarageManager::BindOperations).
void BindRimsAndStanceOperations(OperationBinder<MainGarageManager>& b);

}  // namespace cw::game
