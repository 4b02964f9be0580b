#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::game {

// Drains the slider on its object from its value to its minimum over `time` seconds of game time
// (the double-drift boost's bar).
class SliderDecreaseValueOverTime : public Behaviour<SliderDecreaseValueOverTime> {
 public:
  static constexpr std::string_view kTypeName = "SliderDecreaseValueOverTime";

  float time = 10;  // s

  // Starts draining from the slider's present value.
  void Begin(float seconds);
  void Update() override;

 private:
  float rate_ = 0;  // value per second
};

}  // namespace cw::game
