// The garage camera: the rig's tweens and the view camera's preset view points.
#include "game/cameras/camera_rotate_around_object.h"
#include "game/cameras/camera_view_gamep_lay.h"
#include "game/garage/garage_camera_presets.h"
#include "game/garage/garage_texts.h"
#include "game/garage/main_garage_manager.h"
#include "platform/render/camera.h"
#include "platform/tween/tweens.h"

namespace cw::game {

namespace garage_camera {
constexpr Ease kEase = Ease::InOutCubic;
}  // namespace garage_camera

using namespace garage_camera;

// The camera offset arrives as Z, Y, X, the reverse of the Vec3 built below; yaw comes first and
// pitch last.
void MainGarageManager::TweenCamera(float cameraCenterRotationY, float cameraObjectPositionZ,
                                    float cameraObjectPositionY, float cameraObjectPositionX,
                                    float cameraCenterRotationX) {
  // Only pitch and yaw are driven here; the rig's roll is left to the presets that rotate with
  // Axes::YZ.
  if (GameObject* rig = cameraCenter.Get())
    Tweens::Rotate(*rig, {cameraCenterRotationX, cameraCenterRotationY, 0}, kMoveSeconds, Axes::XY).SetEase(kEase);
  if (GameObject* c = myCamera.Get())
    Tweens::MoveLocal(*c, {cameraObjectPositionX, cameraObjectPositionY, cameraObjectPositionZ}, kMoveSeconds)
        .SetEase(kEase);
  if (CameraRotateAroundObject* orbit = cameraRotateAround.Get()) orbit->reset = true;
  if (GameObject* pivot = cameraRotatePivot.Get()) Tweens::RotateLocal(*pivot, {0, 0, 0}, kMoveSeconds).SetEase(kEase);
}

void MainGarageManager::StepCamera(float cameraCenterRotationY, float cameraObjectPositionZ,
                                   float cameraObjectPositionY, float cameraObjectPositionX,
                                   float cameraCenterRotationX) {
  // With cameraStartZ at -6 the scale is -6 / -4.5 = 1.33, so a step at Z -4.5 and Y 0.2 lands at
  // Z -6 and Y 0.27. A start of zero or more would flip or collapse the offset, so it falls back
  // to 1. The angles are not scaled.
  const float scale = cameraStartZ < 0 ? cameraStartZ / kStepCameraReferenceZ : 1.0f;
  TweenCamera(cameraCenterRotationY, cameraObjectPositionZ * scale, cameraObjectPositionY * scale,
              cameraObjectPositionX * scale, cameraCenterRotationX);
}

void MainGarageManager::BackToGarage(int a) {
  if (CameraViewGamepLay* view = cameraView.Get()) view->MoveToTarget(a);
}

void MainGarageManager::BackToPhoto() {
  // Outside the "Garage" state the call does nothing, so neither the field of view nor the view
  // point changes under another screen.
  if (currentMenu != garage_states::kGarage) return;
  if (Camera* photo = cam.Get()) photo->fieldOfView = kPhotoFieldOfView;
  BackToGarage(kMainViewPoint);
}

void MainGarageManager::RotateRig(Vec3 euler, Axes axes) {
  if (GameObject* rig = cameraCenter.Get()) Tweens::Rotate(*rig, euler, kMoveSeconds, axes).SetEase(kEase);
}

void MainGarageManager::MoveRig(Vec3 position, Axes axes) {
  if (GameObject* rig = cameraCenter.Get()) Tweens::Move(*rig, position, kMoveSeconds, axes).SetEase(kEase);
}

void MainGarageManager::MainViewPreset() { TweenCamera(kMainViewYaw, cameraStartZ, 0, 0, kMainViewPitch); }

void MainGarageManager::ReturnFromCarListPreset() {
  // Y and Z only: the roll of -10 that UpgradePreset gives the rig goes back to 0, while the pitch
  // stays as it is.
  RotateRig({0, kReturnYaw, 0}, Axes::YZ);
  MoveRig(startedCameraCenterPos);
}

void MainGarageManager::CarListPreset() {
  // The zero pitch in the vector is not applied, because Axes::YZ leaves X out.
  RotateRig({0, kCarListYaw, 0}, Axes::YZ);
  MoveRig(kCarListRigPosition);
  if (CameraRotateAroundObject* orbit = cameraRotateAround.Get()) orbit->reset = true;
  if (GameObject* pivot = cameraRotatePivot.Get()) Tweens::RotateLocal(*pivot, {0, 0, 0}, kMoveSeconds).SetEase(kEase);
}

void MainGarageManager::UpgradePreset() {
  // This is the one preset that tilts the rig; the roll stays until a later Axes::YZ rotation
  // takes it back to 0.
  RotateRig({0, kUpgradeYaw, kUpgradeRoll}, Axes::YZ);
  MoveRig(kUpgradeRigPosition);
  if (GameObject* pivot = cameraRotatePivot.Get()) Tweens::RotateLocal(*pivot, {0, 0, 0}, kMoveSeconds).SetEase(kEase);
}

}  // namespace cw::game
