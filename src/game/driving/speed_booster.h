#pragma once
#include <string_view>

#include "platform/core/game_object.h"
#include "platform/physics/rigidbody.h"

namespace cw::game {

// A running speed boost: pushes the car along its own forward axis every physics step until it
// is destroyed (the car's trigger handling spawns it on a pad and destroys it on leaving). A pad
// hidden or destroyed under the car sends no exit, so the booster then ends itself, narrowing the
// camera's field of view as the exit would.
class SpeedBooster : public Behaviour<SpeedBooster> {
 public:
  static constexpr std::string_view kTypeName = "SpeedBooster";
  static constexpr float kForce = 50000;  // N

  Ref<Rigidbody> carRigidbody;
  Ref<GameObject> trigger;    // the pad it watches
  bool watchTrigger = false;  // cleared when the pad's own exit (or a newer pad) takes over

  void Watch(GameObject* pad) {
    trigger = pad;
    watchTrigger = pad != nullptr;
  }

  void FixedUpdate() override;
};

}  // namespace cw::game
