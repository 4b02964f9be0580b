/*
 * Orbits a camera around a target. Start picks the camera and the first angle; LateUpdate then
 * advances the angle and derives the whole pose from it.
 */
#include "game/cameras/ariel_cam.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace cw::game {

float ArielCam::WrapAngle(float degrees) {
  if (degrees > 360.0f) return degrees - 360.0f;
  if (degrees < 0.0f) return degrees + 360.0f;
  return degrees;
}

void ArielCam::Start() {
  if (!_transform) _transform = &transform();
  if (!Target) LogError("ArielCam on \"{}\": a target object must be assigned", gameObject().name());
  angle_ = InitialAngle;
}

void ArielCam::LateUpdate() {
  Transform* camera = _transform.Get();
  if (!Target || !camera) return;
  angle_ = WrapAngle(angle_ + OrbitSpeed * engine().time().deltaTime);
  Vec3 centre = Target->position();
  // Turns the fixed Offset, not last frame's position, so rounding can't build up.
  camera->SetPosition(centre + Quat::AngleAxis(angle_, Vec3::Up()) * Offset);
  camera->LookAt(centre);
}

}  // namespace cw::game
