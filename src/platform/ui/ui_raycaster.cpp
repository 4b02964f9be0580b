/*
 * Finds the topmost touchable object by searching in reverse paint order: last canvas first, last
 * sibling first, children before their parent. The first hit ends the search, so this order must
 * mirror the one used for drawing.
 */
#include "platform/ui/ui_raycaster.h"

#include "platform/core/game_object.h"
#include "platform/ui/alpha_group.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_cast.h"

namespace cw {

namespace {

bool Touchable(const GameObject& node, Vec2 local) {
  for (auto& c : node.components()) {
    if (!c->enabled()) continue;
    if (const Graphic* g = UiGraphic(c.get())) {
      // A miss here does not end the search: another graphic or a pointer handler on the same
      // object can still make it touchable.
      if (g->raycastTarget && g->HitsAt(local)) return true;
    } else if (dynamic_cast<const PointerHandler*>(c.get())) {
      return true;
    }
  }
  return false;
}

GameObject* HitNode(GameObject& node, Vec3 world) {
  if (!node.activeSelf()) return nullptr;
  const RectTransform* rect = nullptr;
  for (auto& c : node.components()) {
    Component* component = c.get();
    if (auto* rt = UiAs<RectTransform>(component)) {
      rect = rt;
    } else if (auto* group = UiAs<AlphaGroup>(component)) {
      // Returning here drops the whole subtree, not just this node; the clip test below does the
      // same for points outside the viewport.
      if (group->enabled() && !group->blocksRaycasts) return nullptr;
    } else if (auto* view = UiAs<ScrollView>(component)) {
      if (view->enabled() && view->clip && !view->ViewportContains(world)) return nullptr;
    }
  }
  auto& children = node.children();
  // Children are tried before this node's own rect is tested, so a child that sticks out of its
  // parent can still be hit.
  for (size_t i = children.size(); i-- > 0;)
    if (GameObject* hit = HitNode(*children[i], world)) return hit;
  Vec2 local;
  if (rect && rect->WorldToLocal(world, local) && rect->rect().Contains(local) && Touchable(node, local)) return &node;
  return nullptr;
}

}  // namespace

GameObject* UiRaycaster::RaycastTree(GameObject& root, Vec3 world) {
  auto& children = root.children();
  for (size_t i = children.size(); i-- > 0;)
    if (GameObject* hit = HitNode(*children[i], world)) return hit;
  return nullptr;
}

UiHit UiRaycaster::Raycast(const std::vector<Canvas*>& canvases, Vec2 screen) {
  for (size_t i = canvases.size(); i-- > 0;) {
    Canvas* canvas = canvases[i];
    if (GameObject* hit = RaycastTree(canvas->gameObject(), canvas->ScreenToWorld(screen))) return {hit, canvas};
  }
  return {};
}

}  // namespace cw
