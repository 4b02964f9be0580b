#pragma once
#include <vector>

#include "platform/core/object.h"
#include "platform/core/operations.h"

namespace cw {
class GameObject;
}  // namespace cw

namespace cw::game {

class MainGarageManager;

// The paint screen: body, rim and caliper colours and finishes.
// Part of MainGarageManager, which inherits it: published and wired as MainGarageManager.<field>.
struct PaintFields {
  std::vector<Ref<GameObject>> allPaintButtons;
  std::vector<Ref<GameObject>> allMetalButtons;
};

// Binds this concern's operations by name (called from MainGarageManager::BindOperations).
void BindPaintOperations(OperationBinder<MainGarageManager>& b);

}  // namespace cw::game
