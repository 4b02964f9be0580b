/*
 * Orbits a target with smoothed turning and zooming. Input changes the wanted angles and distance;
 * LateUpdate eases the actual ones towards them and recomputes the position from the target. Init
 * sets wanted and actual values equal, so the view starts at rest.
 */
#include "game/cameras/camera_rotate.h"

#include <cmath>

#include "game/cameras/camera_input.h"
#include "platform/core/scene.h"

namespace cw::game {

void CameraRotate::Init() {
  Transform& self = transform();
  // Init runs on enabling and again from Start; a target made the first time is kept.
  if (!targetObject && gameObject().scene()) {
    GameObject* target = gameObject().scene()->CreateObject("Cam Target");
    target->transform().SetPosition(self.position() + self.forward() * averageDistance);
    targetObject = &target->transform();
  }
  currentDistance_ = desiredDistance_ = averageDistance;
  rotation_ = currentRotation_ = desiredRotation_ = self.rotation();
  // Signed, so a camera placed looking left or up stays where it was put once the orbit takes
  // over (the unsigned angles between the axes would mirror it).
  Vec3 angles = self.eulerAngles();
  xDeg_ = SignedAngle(angles.y);
  yDeg_ = SignedAngle(angles.x);
  if (targetObject)
    position_ = targetObject->position() - (rotation_ * Vec3::Forward() * currentDistance_ + targetOffset);
}

void CameraRotate::Turn(float factor) {
  desiredRotation_ = Quat::Euler(yDeg_, xDeg_, 0);
  currentRotation_ = transform().rotation();
  rotation_ = Lerp(currentRotation_, desiredRotation_, factor);
  transform().SetRotation(rotation_);
}

void CameraRotate::LateUpdate() {
  if (!targetObject) return;
  const InputSystem* input = InputOf(*this);
  float mouseX = AxisOf(input, "Mouse X"), mouseY = AxisOf(input, "Mouse Y");
  bool zoomDrag = input && input->GetMouseButton(2) && input->GetKey("left alt") && input->GetKey("left ctrl");

  if (zoomDrag) {
    // Proportional to distance: 0.02 × 0.125 × 40 is a tenth per mouse unit, or 0.5 m at 5 m. The
    // limits are applied further down.
    desiredDistance_ -= kStep * 0.125f * zoomSpeed * mouseY * std::fabs(desiredDistance_);
  } else if (input && input->GetMouseButton(0)) {
    xDeg_ += mouseX * xSpeed * kStep;
    yDeg_ = ClampAngle(yDeg_ - mouseY * ySpeed * kStep, yMinLimit, yMaxLimit);
    Turn(zoomDampening * kStep);
    idleTimer_ = idleSmooth_ = 0;
  } else {
    idleTimer_ += kStep;
    if (rotateOnOff > 0 && idleTimer_ > rotateOnOff) {
      // Grows by about 0.5% a frame from a first step of 0.0001, reaching 1 after roughly 790
      // frames; the spin is then 0.2 degrees a frame.
      idleSmooth_ = Clamp01(idleSmooth_ + (idleSmooth_ + kStep) * 0.005f);
      xDeg_ += xSpeed * 0.001f * idleSmooth_;
    }
    yDeg_ = ClampAngle(yDeg_, yMinLimit, yMaxLimit);
    Turn(zoomDampening * kStep * 2.0f);
  }

  float scroll = AxisOf(input, "Mouse ScrollWheel");
  desiredDistance_ =
      Clamp(desiredDistance_ - scroll * kStep * zoomSpeed * std::fabs(desiredDistance_), minDistance, maxDistance);
  // Closes a tenth of the remaining gap each frame (5 × 0.02).
  currentDistance_ += (desiredDistance_ - currentDistance_) * Clamp01(zoomDampening * kStep);
  position_ = targetObject->position() - (rotation_ * Vec3::Forward() * currentDistance_ + targetOffset);
  transform().SetPosition(position_);
}

}  // namespace cw::game
