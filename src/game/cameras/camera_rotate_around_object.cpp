#include "game/cameras/camera_rotate_around_object.h"

namespace cw::game {

namespace {
bool ActiveInScene(const Ref<GameObject>& object) { return object && object->activeInHierarchy(); }
}  // namespace

void CameraRotateAroundObject::Press(bool pressing) {
  if (pressing) {
    xStarted = touchX_;
    yStarted = touchY_;
    Vec3 angles = transform().eulerAngles();
    xStartedPivot = angles.x;
    yStartedPivot = angles.y;
    reset = false;
  }
  touched = pressing;
}

void CameraRotateAroundObject::Update() {
  if (reset || (!ActiveInScene(b) && !ActiveInScene(bi))) return;
  if (touched) {
    xCurrent = touchX_;
    yCurrent = touchY_;
  }
  ApplyPitchBand();
  xDifference = xCurrent - xStarted;
  yDifference = yCurrent - yStarted;
  rotateTo_.x = xStartedPivot - kPitchPerUnit * yDifference;
  rotateTo_.y = yStartedPivot + kYawPerUnit * xDifference;
  rotateTo_.z = 0;
  transform().SetRotation(Lerp(transform().rotation(), Quat::Euler(rotateTo_), kEase));
  ApplyPitchBand();
}

// Outside the band the pitch snaps to the nearer stop and the drag is re-based there, so a
// finger that keeps dragging past the stop leaves the pivot at the stop.
void CameraRotateAroundObject::ApplyPitchBand() {
  Vec3 angles = transform().eulerAngles();
  if (!(angles.x > 50.0f && angles.x < 357.0f)) return;
  if (angles.x > 150.0f) {
    xStop_ = kUpperPitchStop;
  } else if (angles.x < 150.0f) {
    xStop_ = kLowerPitchStop;
  }
  transform().SetRotation(Quat::Euler(xStop_, angles.y, angles.z));
  yStarted = yCurrent;
  xStartedPivot = transform().eulerAngles().x;
}

}  // namespace cw::game
