#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw {
class VehicleController;
}

namespace cw::content {

// Drives the test track's car from the keyboard: arrows or WASD steer and pedal (down brakes,
// then reverses), space pulls the handbrake, left shift fires the nitro, R puts the car back on
// the start line.
class TestTrackDriver : public Behaviour<TestTrackDriver> {
 public:
  static constexpr std::string_view kTypeName = "TestTrackDriver";
  Ref<VehicleController> vehicle;
  Vec3 startPosition;
  Quat startRotation;

  void Update() override;
};

}  // namespace cw::content
