/*
 * Derives a widget's rectangle from its anchors, pivot and sizeDelta, and converts points between
 * that rectangle and world space through the Transform. The size is worked out anew on each call,
 * climbing through the parents while their anchors are apart, so it follows a resized ancestor.
 */
#include "platform/ui/rect_transform.h"

#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_cast.h"

namespace cw {

Vec2 RectTransform::size() const {
  Vec2 s = sizeDelta;
  if (anchorMin == anchorMax) return s;
  Vec2 parent = gameObject().parentObject() ? SizeOf(*gameObject().parentObject()) : Vec2{};
  // With x anchors 0 and 1, sizeDelta.x = -20 and a parent 800 wide, the width is -20 + 1 × 800 =
  // 780.
  return {s.x + (anchorMax.x - anchorMin.x) * parent.x, s.y + (anchorMax.y - anchorMin.y) * parent.y};
}

Rect RectTransform::rect() const {
  Vec2 s = size();
  Vec2 min{-pivot.x * s.x, -pivot.y * s.y};
  return {min, min + s};
}

void RectTransform::StretchToParent() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {0, 0};
  Vec2 parentPivot = gameObject().parentObject() ? PivotOf(*gameObject().parentObject()) : Vec2{0.5f, 0.5f};
  Vec2 parentSize = gameObject().parentObject() ? SizeOf(*gameObject().parentObject()) : Vec2{};
  // The pivot of a stretched rect sits at the same fraction of the parent.
  Vec2 at{(pivot.x - parentPivot.x) * parentSize.x, (pivot.y - parentPivot.y) * parentSize.y};
  // A pivot of 0 in a parent 800 wide with pivot 0.5 gives x = (0 - 0.5) × 800 = -400, the
  // parent's left edge.
  transform().SetLocalPosition({at.x, at.y, 0});
  laidOutParent_ = gameObject().parentObject();
  laidOutParentSize_ = parentSize;
}

bool RectTransform::WorldToLocal(Vec3 world, Vec2& local) const {
  Vec3 scale = transform().lossyScale();
  // A flattened axis has no inverse; `local` is then left unwritten, so callers must check the
  // result before using it.
  if (scale.x == 0 || scale.y == 0) return false;
  Vec3 p = transform().InverseTransformPoint(world);
  local = {p.x, p.y};
  return true;
}

bool RectTransform::ContainsWorldPoint(Vec3 world) const {
  Vec2 local;
  return WorldToLocal(world, local) && rect().Contains(local);
}

Vec3 RectTransform::LocalToWorld(Vec2 local) const { return transform().TransformPoint({local.x, local.y, 0}); }

void RectTransform::GetWorldCorners(Vec3 corners[4]) const {
  Rect r = rect();
  corners[0] = LocalToWorld(r.min);
  corners[1] = LocalToWorld({r.max.x, r.min.y});
  corners[2] = LocalToWorld(r.max);
  corners[3] = LocalToWorld({r.min.x, r.max.y});
}

Vec2 RectTransform::SizeOf(const GameObject& object) {
  if (auto* rt = FindUi<RectTransform>(object)) return rt->size();
  if (auto* canvas = FindUi<Canvas>(object)) return canvas->size();
  return {};
}

Vec2 RectTransform::PivotOf(const GameObject& object) {
  if (auto* rt = FindUi<RectTransform>(object)) return rt->pivot;
  return {0.5f, 0.5f};
}

}  // namespace cw
