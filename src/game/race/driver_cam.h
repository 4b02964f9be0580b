#pragma once
#include <string_view>

#include "platform/core/game_object.h"
#include "platform/render/camera.h"

namespace cw {}

namespace cw::game {

class CarEngine;

// The cockpit camera: sits at the driver's eye point, follows the car's turns with a little lag
// and widens its view with speed (up to 50 degrees).
class DriverCam : public Behaviour<DriverCam> {
 public:
  static constexpr std::string_view kTypeName = "DriverCam";
  static constexpr float kMaxFov = 50;  // degrees

  Ref<CarEngine> _car;
  Ref<Transform> _target;
  float _rotationalDamping = 15;
  float _virtualSensitivy = 1;
  Ref<Camera> _cam;
  float _defaultFOV = 0;

  void Start() override;
  void LateUpdate() override;
  void FixedUpdate() override;
};

}  // namespace cw::game
