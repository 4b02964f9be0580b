/*
 * Holds a value within its range and mirrors it in a fill image and a handle. Touches become a
 * fraction of the rect's width, then a value that goes through the same setter as game code; only
 * the touch path raises onValueChanged.
 */
#include "platform/ui/slider.h"

#include <cmath>

#include "platform/ui/rect_transform.h"

namespace cw {

float Slider::Constrain(float v) const {
  if (std::isnan(v)) v = minValue;
  // The ends may be given in reverse, which puts the larger value on the left.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = Clamp(v, lo, hi);
  if (wholeNumbers) v = static_cast<float>(RoundHalfEven(v));
  return v;
}

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0;
  // Reversed ends work too: from 10 to 0, a value of 2.5 gives -7.5 / -10 = 0.75.
  return Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetValue(float v) {
  value_ = Constrain(v);
  ShowValue();
}

void Slider::SetValueFromUser(float v) {
  float before = value_;
  SetValue(v);
  // Compares constrained values, so with whole numbers a drag from 3.1 to 3.4 stays at 3 and
  // raises nothing.
  if (value_ != before) onValueChanged.Invoke(value_);
}

void Slider::MoveTo(const PointerEvent& e) {
  auto* rt = gameObject().GetComponent<RectTransform>();
  Vec2 local;
  if (!rt || !IsInteractable() || !rt->WorldToLocal(e.worldPosition, local)) return;
  Rect r = rt->rect();
  float width = r.size().x;
  if (width <= 0) return;
  SetValueFromUser(LerpUnclamped(minValue, maxValue, Clamp01((local.x - r.min.x) / width)));
}

void Slider::OnPress(const PointerEvent& e) {
  Selectable::OnPress(e);
  if (e.pressed) MoveTo(e);
}

void Slider::OnDrag(const PointerEvent& e) { MoveTo(e); }

void Slider::OnEnable() {
  Selectable::OnEnable();
  ShowValue();
}

void Slider::ShowValue() {
  float t = normalizedValue();
  if (Image* fill = fillImage.Get()) fill->SetFillAmount(t);
  GameObject* h = handle.Get();
  auto* rt = gameObject().GetComponent<RectTransform>();
  if (!h || !rt) return;
  Rect r = rt->rect();
  // The handle is a child: slide its local x along this rect.
  Vec3 p = h->transform().localPosition();
  p.x = LerpUnclamped(r.min.x, r.max.x, t);
  h->transform().SetLocalPosition(p);
}

}  // namespace cw
