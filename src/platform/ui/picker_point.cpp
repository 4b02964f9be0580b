/*
 * Converts both ways between a place on a widget and a 0..1 point across its rect: one function
 * reads a touch, the other positions a marker.
 */
#include "platform/ui/picker_point.h"

#include "platform/ui/rect_transform.h"

namespace cw {

bool PickerPointOf(const GameObject& piece, const PointerEvent& e, Vec2& point) {
  auto* rt = piece.GetComponent<RectTransform>();
  Vec2 local;
  if (!rt || !rt->WorldToLocal(e.worldPosition, local)) return false;
  Rect r = rt->rect();
  Vec2 s = r.size();
  // An axis without extent reads 0 instead of dividing by zero, and a touch beyond the rect is
  // clamped to its edge.
  point = {s.x > 0 ? Clamp01((local.x - r.min.x) / s.x) : 0, s.y > 0 ? Clamp01((local.y - r.min.y) / s.y) : 0};
  return true;
}

void PlacePickerMarker(const GameObject& piece, GameObject* marker, Vec2 point, bool moveY) {
  auto* rt = piece.GetComponent<RectTransform>();
  if (!marker || !rt) return;
  Rect r = rt->rect();
  Vec3 p = marker->transform().localPosition();
  p.x = LerpUnclamped(r.min.x, r.max.x, point.x);
  if (moveY) p.y = LerpUnclamped(r.min.y, r.max.y, point.y);
  marker->transform().SetLocalPosition(p);
}

}  // namespace cw
