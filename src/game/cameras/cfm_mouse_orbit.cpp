/*
 * Turns mouse movement into a yaw and pitch goal and eases the camera's pose towards it in
 * LateUpdate. Start seeds both angles from the camera's own rotation, so the goal begins at its
 * current heading.
 */
#include "game/cameras/cfm_mouse_orbit.h"

#include "game/cameras/camera_input.h"
#include "platform/physics/rigidbody.h"

namespace cw::game {

void CFMMouseOrbit::Start() {
  Vec3 angles = transform().eulerAngles();
  x_ = angles.y;
  y_ = SignedAngle(angles.x);
  if (auto* body = gameObject().GetComponent<Rigidbody>()) body->constraints |= RigidbodyConstraints::FreezeRotation;
}

void CFMMouseOrbit::LateUpdate() {
  if (!target) return;
  const InputSystem* input = InputOf(*this);
  x_ += AxisOf(input, "Mouse X") * xSpeed * 0.02f;
  y_ = ClampAngle(y_ - AxisOf(input, "Mouse Y") * ySpeed * 0.02f, yMinLimit, yMaxLimit);
  Quat goalRotation = Quat::Euler(y_, x_, 0);
  Vec3 goalPosition = target->position() + goalRotation * Vec3{0, 0, -distance} + targetOffset;

  // At 60 frames a second t is about 0.033, so a frame closes roughly a thirtieth of the gap.
  float t = 2.0f * engine().time().deltaTime;
  Transform& self = transform();
  self.SetPositionAndRotation(SlerpVector(self.position(), goalPosition, t), Slerp(self.rotation(), goalRotation, t));
}

}  // namespace cw::game
