#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw {
class VehicleController;
}

namespace cw::game {

class MenuController;

// The player car's collision handler. The driving scene's pickups and zones hang their behaviour
// here; the garage switches it off on showroom cars. The flags are what the jump scoring reads;
// the ground-contact step and the trigger reactions that keep them belong to the world triggers.
class CarCollision : public Behaviour<CarCollision> {
 public:
  static constexpr std::string_view kTypeName = "CarCollision";

  Ref<MenuController> menuController;        // given by the driving scene's first frame
  Ref<VehicleController> vehicleController;  // the car's own controller
  bool grounded = false;                     // all four wheels were down at the last step that changed it
  bool firstTimeGrounded = false;            // the car has landed on all four wheels at least once
  bool touched = false;                      // the car hit something while airborne
};

}  // namespace cw::game
