/*
 * Moves the camera to its target after each frame's updates, but turns it and sets its field of
 * view in the physics step. Start records the field of view that the widening builds on.
 */
#include "game/race/driver_cam.h"

#include <algorithm>

#include "game/race/car_engine.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"

namespace cw::game {

void DriverCam::Start() {
  Transform* target = _target.Get();
  if (!target) return;
  _cam = gameObject().GetComponent<Camera>();
  if (Camera* cam = _cam.Get()) _defaultFOV = cam->fieldOfView;
  transform().SetPositionAndRotation(target->position(), target->rotation());
}

void DriverCam::LateUpdate() {
  if (Transform* target = _target.Get()) transform().SetPosition(target->position());
}

void DriverCam::FixedUpdate() {
  Transform* target = _target.Get();
  if (!target) return;
  const float step = TimeOf(*this).fixedDeltaTime;
  transform().SetRotation(
      Slerp(transform().rotation(), target->rotation(), _rotationalDamping * _virtualSensitivy * step));
  if (Camera* cam = _cam.Get()) {
    const float speed = _car.Get() ? _car->CurrentSpeed() : 0;
    // Adds one degree per unit of speed: a base of 30 reaches the cap at speed 20.
    cam->fieldOfView = std::min(_defaultFOV + speed, kMaxFov);
  }
}

}  // namespace cw::game
