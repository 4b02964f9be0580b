/*
 * Adds touch movement to a decaying velocity, turns yaw and pitch by it, and places the camera
 * round the target from the resulting rotation. While `move` is off LateUpdate returns at once, so
 * the velocities are held, not decayed.
 */
#include "game/cameras/orbit_movement.h"

#include "game/cameras/fixed_touch_field.h"
#include "platform/core/engine.h"
#include "platform/physics/rigidbody.h"

namespace cw::game {

Ref<OrbitMovement> OrbitMovement::instance;

void OrbitMovement::Start() {
  Vec3 angles = transform().eulerAngles();
  rotationXAxis = SignedAngle(angles.x);
  rotationYAxis = angles.y;
  // The orbit sets the rotation itself; physics must not turn the camera.
  if (auto* body = gameObject().GetComponent<Rigidbody>()) body->constraints |= RigidbodyConstraints::FreezeRotation;
}

void OrbitMovement::LateUpdate() {
  if (!move || !target) return;
  Vec2 touch = FixedTouchField::instance ? FixedTouchField::instance->TouchDist : Vec2{};
  velocityX += xSpeed * touch.x * 0.02f;
  velocityY += ySpeed * touch.y * 0.02f;
  rotationYAxis += velocityX;
  rotationXAxis = ClampAngle(rotationXAxis - velocityY, yMinLimit, yMaxLimit);
  Quat rotation = Quat::Euler(rotationXAxis, rotationYAxis, 0);
  transform().SetPositionAndRotation(target->position() + rotation * Vec3{xpos, ypos, -distance}, rotation);

  // With smoothTime 2 at 60 frames a second about 3.3% is lost per frame; the clamp stops a long
  // frame from reversing the velocity.
  float loss = Clamp01(engine().time().deltaTime * smoothTime);
  velocityX -= velocityX * loss;
  velocityY -= velocityY * loss;
}

}  // namespace cw::game
