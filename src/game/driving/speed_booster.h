#pragma once
#include <string_view>

#include "platform/core/game_object.h"
#include "platform/physics/rigidbody.h"

namespace cw::game {

// A running speed boost: pushes the car along its own forward axis every physics step until it
// is destroyed (the car's trigger handling spawns and destroys it).
class SpeedBooster : public Behaviour<SpeedBooster> {
 public:
  static constexpr std::string_view kTypeName = "SpeedBooster";
  static constexpr float kForce = 50000;  // N

  Ref<Rigidbody> carRigidbody;

  void FixedUpdate() override;
};

}  // namespace cw::game
