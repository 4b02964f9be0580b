#include "game/cameras/camera_view_gamep_lay.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/physics/physics_system.h"

namespace cw::game {

Ref<CameraViewGamepLay> CameraViewGamepLay::_instance;

void CameraViewGamepLay::Start() {
  if (!_instance) _instance = this;
  if (static_cast<int>(Target.size()) > kStartView) {
    currentView_ = Target[kStartView];
  } else {
    LogError("CameraViewGamepLay on \"{}\" needs at least {} view points, has {}", gameObject().name(), kStartView + 1,
             Target.size());
  }
  currentTransitionNumber = 0;
  TakeAnglesFromCamera();
}

void CameraViewGamepLay::MoveToTarget(int i) {
  if (i < 0 || i >= static_cast<int>(Target.size())) {
    LogWarning("CameraViewGamepLay: no view point {} (there are {})", i, Target.size());
    return;
  }
  currentTransitionNumber = i;
  currentView_ = Target[i];
}

void CameraViewGamepLay::LateUpdate() {
  float dt = engine().time().deltaTime;
  if (touchPad && touchPad->pressed() && Orbittarget) {
    Orbit(dt);
  } else {
    Glide(dt);
  }
}

void CameraViewGamepLay::Orbit(float dt) {
  const TouchPad& pad = *touchPad;
  velocityX_ += xSpeed * pad.GetAxis("Mouse X") * distance * 0.02f;
  velocityY_ += ySpeed * pad.GetAxis("Mouse Y") * 0.02f;
  rotationYAxis_ += velocityX_;
  rotationXAxis_ = ClampAngle(rotationXAxis_ - velocityY_, yMinLimit, yMaxLimit);
  Quat rotation = Quat::Euler(rotationXAxis_, rotationYAxis_, 0);
  distance = Clamp(distance - 5.0f * pad.GetAxis("Mouse ScrollWheel"), distanceMin, distanceMax);

  Transform& self = transform();
  Vec3 centre = Orbittarget->position();
  // Something between the centre and the camera: come in to it, so the view is not blocked.
  RaycastHit hit;
  if (PhysicsSystem* physics = PhysicsSystem::Of(*this); physics && physics->Linecast(centre, self.position(), hit)) {
    distance = hit.distance;
  }
  Vec3 goal = centre + rotation * Vec3{0, 0, -distance};
  self.SetRotation(rotation);
  self.SetPosition(Lerp(self.position(), goal, Clamp01(dt * RotationSpeed)));

  velocityX_ -= velocityX_ * Clamp01(dt * smoothTime);
  velocityY_ -= velocityY_ * Clamp01(dt * smoothTime);
}

void CameraViewGamepLay::Glide(float dt) {
  Transform* view = currentView_.Get();
  if (!view) return;
  Transform& self = transform();
  float t = Clamp01(dt * transitionSpeed);
  Vec3 from = self.eulerAngles(), to = view->eulerAngles();
  Vec3 angles{LerpAngle(from.x, to.x, t), LerpAngle(from.y, to.y, t), LerpAngle(from.z, to.z, t)};
  self.SetPositionAndRotation(Lerp(self.position(), view->position(), t), Quat::Euler(angles));
  TakeAnglesFromCamera();
}

// An orbit continues from wherever the camera is. The pitch is kept signed, so a view looking a
// little up (read back as 350) meets the pitch limits as -10 instead of snapping to the far limit.
void CameraViewGamepLay::TakeAnglesFromCamera() {
  Vec3 angles = transform().eulerAngles();
  rotationXAxis_ = SignedAngle(angles.x);
  rotationYAxis_ = angles.y;
}

}  // namespace cw::game
