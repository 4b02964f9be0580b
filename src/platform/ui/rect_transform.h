#pragma once
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace cw {

class GameObject;

// An axis-aligned rectangle in a widget's local space, canvas units.
struct Rect {
  Vec2 min, max;
  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

// The rectangle of a widget. Its position is the Transform's local position (the pivot's place in
// the parent's space, relative to the parent's pivot), so object tweens and game code move widgets
// through the Transform. Anchors keep a widget's distance to its anchor when the parent changes size
// (a button anchored to the bottom-right corner stays there on a wider screen), and anchors apart
// stretch the size: size = sizeDelta + (anchorMax - anchorMin) × parent size.
class RectTransform final : public Behaviour<RectTransform> {
 public:
  static constexpr std::string_view kTypeName = "RectTransform";

  Vec2 anchorMin{0.5f, 0.5f};  // fractions of the parent's rect
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};    // fraction of the own rect that sits at the local position
  Vec2 sizeDelta{100, 100};  // canvas units

  Vec2 size() const;
  // Local rect around the pivot.
  Rect rect() const;
  // Fills the parent's rect: anchors at its corners, no extra size, at its pivot.
  void StretchToParent();
  // The local point of a world point on the widget's plane; false if the widget is flattened to
  // nothing (a scale of 0 on x or y).
  bool WorldToLocal(Vec3 world, Vec2& local) const;
  bool ContainsWorldPoint(Vec3 world) const;
  Vec3 LocalToWorld(Vec2 local) const;
  Vec3 WorldCenter() const { return LocalToWorld(rect().center()); }
  // Bottom-left, bottom-right, top-right, top-left.
  void GetWorldCorners(Vec3 corners[4]) const;

  // The size of `object`'s own rect: its RectTransform, or the canvas, or nothing.
  static Vec2 SizeOf(const GameObject& object);
  static Vec2 PivotOf(const GameObject& object);

 private:
  friend class UiLayout;
  // The parent, and its size, the local position was last placed against.
  Ref<GameObject> laidOutParent_;
  Vec2 laidOutParentSize_{-1, -1};
};

}  // namespace cw
