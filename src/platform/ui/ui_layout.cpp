/*
 * Walks a canvas top down and shifts each anchored widget by how far its anchor point moved since
 * the last layout. The parent size last used is kept on the RectTransform, so an unchanged size
 * costs no transform write and offsets set by code survive.
 */
#include "platform/ui/ui_layout.h"

#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_cast.h"

namespace cw {

namespace {

// Where a child's anchor lies relative to its parent's pivot.
Vec2 AnchorPoint(const RectTransform& rt, Vec2 parentSize, Vec2 parentPivot) {
  // With a parent pivot of 0.5 and both anchors at 1, a parent 200 wide puts the anchor at 100;
  // widened to 300 it lies at 150, so the widget shifts by 50.
  float ax = LerpUnclamped(rt.anchorMin.x, rt.anchorMax.x, rt.pivot.x);
  float ay = LerpUnclamped(rt.anchorMin.y, rt.anchorMax.y, rt.pivot.y);
  return {(ax - parentPivot.x) * parentSize.x, (ay - parentPivot.y) * parentSize.y};
}

Vec2 StretchedSize(const RectTransform& rt, Vec2 parentSize) {
  return {rt.sizeDelta.x + (rt.anchorMax.x - rt.anchorMin.x) * parentSize.x,
          rt.sizeDelta.y + (rt.anchorMax.y - rt.anchorMin.y) * parentSize.y};
}

}  // namespace

void UiLayout::Layout(Canvas& canvas) {
  Transform& t = canvas.transform();
  const Vec3 scale{Canvas::kWorldScale, Canvas::kWorldScale, Canvas::kWorldScale};
  if (t.localScale() != scale) t.SetLocalScale(scale);
  LayoutChildren(canvas.gameObject(), canvas.size(), canvas.referenceResolution, {0.5f, 0.5f});
}

void UiLayout::LayoutChildren(GameObject& parent, Vec2 size, Vec2 referenceSize, Vec2 pivot) {
  for (auto& child : parent.children()) {
    if (!child->activeSelf()) continue;
    auto* rt = FindUi<RectTransform>(*child);
    if (!rt) {
      LayoutChildren(*child, {}, {}, {0.5f, 0.5f});
      continue;
    }
    if (rt->laidOutParent_.Get() != &parent) {
      // A negative stored width marks a widget not laid out before. It starts from the reference
      // size, so the step below moves it to the real size; a reparented one starts from the
      // current size and stays put.
      bool firstTime = rt->laidOutParentSize_.x < 0;
      rt->laidOutParent_ = &parent;
      rt->laidOutParentSize_ = firstTime ? referenceSize : size;
    }
    if (rt->laidOutParentSize_ != size) {
      Vec2 shift = AnchorPoint(*rt, size, pivot) - AnchorPoint(*rt, rt->laidOutParentSize_, pivot);
      if (shift.x != 0 || shift.y != 0) {
        Vec3 p = child->transform().localPosition();
        child->transform().SetLocalPosition({p.x + shift.x, p.y + shift.y, p.z});
      }
      rt->laidOutParentSize_ = size;
    }
    LayoutChildren(*child, StretchedSize(*rt, size), StretchedSize(*rt, referenceSize), rt->pivot);
  }
}

}  // namespace cw
