#pragma once

#include "platform/core/object.h"
#include "platform/core/operations.h"

namespace cw {
class ScrollView;
}  // namespace cw

namespace cw::game {

class MainGarageManager;

// The vinyls screen: the vinyl and window sticker lists.
// Part of MainGarageManager, which inherits it: published and wired as MainGarageManager.<field>.
struct VinylFields {
  Ref<ScrollView> textureListScroll;
};

// Binds this concern's operations by name (called from MainGarageManager::BindOperations).
void BindVinylOperations(OperationBinder<MainGarageManager>& b);

}  // namespace cw::game
