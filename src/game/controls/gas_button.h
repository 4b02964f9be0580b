#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::game {

// The gas pedal of the touch controls.
class GasButton : public Behaviour<GasButton> {
 public:
  static constexpr std::string_view kTypeName = "GasButton";

  Ref<Transform> gasSpritePivot;  // pedal image pivot
  float input = 0;                // current gas, 0…1
  float direction = 0;            // change of `input` per second

  static inline bool pressed = false;  // the gas button is held
};

}  // namespace cw::game
