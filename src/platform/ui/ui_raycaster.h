#pragma once
#include <vector>

#include "platform/core/math.h"

namespace cw {

class Canvas;
class GameObject;

struct UiHit {
  GameObject* object = nullptr;  // the touchable object on top at the point
  Canvas* canvas = nullptr;
};

// Finds what a touch lands on. Touchable: an object with a rect and an enabled graphic that is a
// raycast target (and, for images with an alpha threshold, opaque there) or an enabled pointer
// handler. Later siblings are on top of earlier ones and children on top of their parent; hidden
// objects, AlphaGroups that do not block raycasts and anything outside a clipping scroll view's
// viewport are passed over.
class UiRaycaster {
 public:
  // `canvases` bottom first.
  static UiHit Raycast(const std::vector<Canvas*>& canvases, Vec2 screen);
  static GameObject* RaycastTree(GameObject& root, Vec3 world);
};

}  // namespace cw
