/*
 * Begin fixes a constant drain rate that Update applies until the slider reaches its minimum.
 */
#include "game/driving/slider_decrease_value_over_time.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/ui/slider.h"

namespace cw::game {

void SliderDecreaseValueOverTime::Begin(float seconds) {
  time = seconds;
  Slider* slider = gameObject().GetComponent<Slider>();
  // From 1 to a minimum of 0 over 4 s gives 0.25 per second; zero seconds gives no drain.
  rate_ = slider && time > 0 ? (slider->value() - slider->minValue) / time : 0;
  SetEnabled(true);
}

void SliderDecreaseValueOverTime::Update() {
  Slider* slider = gameObject().GetComponent<Slider>();
  if (!slider || rate_ <= 0) return;
  const float v = std::max(slider->minValue, slider->value() - rate_ * engine().time().deltaTime);
  slider->SetValue(v);
  if (v <= slider->minValue) rate_ = 0;
}

}  // namespace cw::game
