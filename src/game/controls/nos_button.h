#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::game {

// The nitro button of the touch controls.
class NOSButton : public Behaviour<NOSButton> {
 public:
  static constexpr std::string_view kTypeName = "NOSButton";

  // Extra nitro thrust from the car's nitro upgrades, set when the drivable car is built.
  static inline float extraNos = 0;
  static inline bool pressed = false;  // the nitro button is held
};

}  // namespace cw::game
