#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::game {

// The player car's collision handler. The driving scene's pickups and zones hang their behaviour
// here; the garage switches it off on showroom cars. On its own it only marks the car.
class CarCollision : public Behaviour<CarCollision> {
 public:
  static constexpr std::string_view kTypeName = "CarCollision";
};

}  // namespace cw::game
