/*
 * Flies a camera by mouse and keys. Start turns the placed rotation into yaw_ and pitch_; Update
 * adds mouse movement to them, rebuilds the rotation, and only then moves along the new axes.
 * Enabling and disabling take and release the cursor.
 */
#include "game/cameras/camera_flyby.h"

#include "game/cameras/camera_input.h"
#include "game/cameras/orbit_math.h"

namespace cw::game {

void Camera_Flyby::Start() {
  // Fly on from where the camera was placed (its roll is dropped).
  Vec3 angles = transform().localEulerAngles();
  yaw_ = angles.y;
  // Euler x grows looking down and pitch_ looking up, hence the minus: 350 is -10 signed, a pitch
  // of 10.
  pitch_ = Clamp(-SignedAngle(angles.x), -90.0f, 90.0f);
  started_ = true;
  LockCursor(true);
}

void Camera_Flyby::LockCursor(bool locked) {
  if (auto* input = engine().GetSystem<InputSystem>()) input->cursorLocked = locked;
}

// Switched to another camera the player needs the pointer back, and coming back takes it again.
void Camera_Flyby::OnEnable() {
  // Before Start has run this does nothing; Start takes the cursor itself.
  if (started_) LockCursor(true);
}
void Camera_Flyby::OnDisable() { LockCursor(false); }

void Camera_Flyby::Update() {
  const InputSystem* input = InputOf(*this);
  float dt = engine().time().deltaTime;
  yaw_ += AxisOf(input, "Mouse X") * cameraSensitivity * dt;
  pitch_ = Clamp(pitch_ + AxisOf(input, "Mouse Y") * cameraSensitivity * dt, -90.0f, 90.0f);
  Transform& self = transform();
  // Yaw is applied outside pitch, which keeps the horizon level.
  self.SetLocalRotation(Quat::AngleAxis(yaw_, Vec3::Up()) * Quat::AngleAxis(pitch_, -Vec3::Right()));

  float speed = normalMoveSpeed;
  if (KeyOf(input, "left shift") || KeyOf(input, "right shift")) {
    speed *= fastMoveFactor;
  } else if (KeyOf(input, "left ctrl") || KeyOf(input, "right ctrl")) {
    speed *= slowMoveFactor;
  }
  Vec3 move = self.forward() * (speed * AxisOf(input, "Vertical") * dt) +
              self.right() * (speed * AxisOf(input, "Horizontal") * dt);
  if (KeyOf(input, "e")) move += self.up() * (climbSpeed * dt);
  if (KeyOf(input, "q")) move -= self.up() * (climbSpeed * dt);
  self.Translate(move);
}

}  // namespace cw::game
