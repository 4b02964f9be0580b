// The places the assists and views build on. What is here is the least the driving scene needs to
// be whole: the third-person view and the camera cycle and the shifting mode. (The scoring is in
// menu_controller_scoring.cpp, the market and rewarded offers in menu_controller_market.cpp.)
#include "game/car/car_keeper.h"
#include "game/driving/menu_controller.h"
#include "game/driving/menu_controller_parts.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/vehicle/chase_camera.h"
#include "platform/vehicle/vehicle_controller.h"

namespace cw::game {

using namespace menu_parts;

namespace {
constexpr Vec3 kHoodCameraPosition{0, 0, 3};
constexpr Vec3 kInsideCameraPosition{-0.06f, 2.67f, -7.04f};
constexpr float kInsideCameraPitch = 8.39f;  // degrees

Transform* MountOf(Ref<Transform> CarKeeper::*mount) {
  CarKeeper* keeper = M::carKeeper.Get();
  return keeper ? (keeper->*mount).Get() : nullptr;
}

void ShowMount(Ref<Transform> CarKeeper::*mount, bool shown) {
  if (Transform* t = MountOf(mount)) t->gameObject().SetActive(shown);
}

void ShowWheels(bool shown) {
  if (CarKeeper* keeper = M::carKeeper.Get()) SetShown(keeper->wheelTransforms, shown);
}

// First person under a mount, the rig placed at `position` with `pitch` from there.
void FirstPersonAt(Ref<Transform> CarKeeper::*mount, Vec3 position, float pitch) {
  ChaseCamera* chase = M::chaseCamera.Get();
  Transform* t = MountOf(mount);
  if (!chase || !t) return;
  chase->SetMode(ChaseCamera::Mode::FirstPerson, t);
  chase->transform().SetLocalPosition(position);
  chase->transform().SetLocalRotation(Quat::Euler(pitch, 0, 0));
}
}  // namespace

void MenuController::EnableManualShifting() {
  if (VehicleController* car = vehicleController.Get()) car->automaticGear = false;
  SetShown(manualGearButtons, true);
}

void MenuController::EnableAutomaticShifting() {
  if (VehicleController* car = vehicleController.Get()) car->automaticGear = true;
  SetShown(manualGearButtons, false);
}

// The controller's own shift follows the gear buttons' rule (up from reverse is first gear).
void MenuController::GearUp() {
  if (VehicleController* car = vehicleController.Get()) car->GearUp();
}

void MenuController::GearDown() {
  if (VehicleController* car = vehicleController.Get()) car->GearDown();
}

void MenuController::UseTPSCamera() {
  if (ChaseCamera* chase = M::chaseCamera.Get()) chase->SetMode(ChaseCamera::Mode::ThirdPerson);
  ShowMount(&CarKeeper::hoodCameraTransform, false);
  ShowMount(&CarKeeper::insideCameraTransform, false);
  ShowWheels(true);
  SetShown(M::headLensFlares, headLightsOn);
  currentCameraMode = std::string(kTpsMode);
  currentCameraModeNumber = 0;
}

void MenuController::UseHoodCamera() {
  ShowMount(&CarKeeper::hoodCameraTransform, true);
  ShowMount(&CarKeeper::insideCameraTransform, false);
  FirstPersonAt(&CarKeeper::hoodCameraTransform, kHoodCameraPosition, 0);
  ShowWheels(false);
  SetShown(M::headLensFlares, false);
  currentCameraMode = "Hood";
}

void MenuController::UseInsideCamera() {
  ShowMount(&CarKeeper::insideCameraTransform, true);
  ShowMount(&CarKeeper::hoodCameraTransform, false);
  FirstPersonAt(&CarKeeper::insideCameraTransform, kInsideCameraPosition, kInsideCameraPitch);
  ShowWheels(true);
  SetShown(M::headLensFlares, false);
  currentCameraMode = "Inside";
}

void MenuController::ChangeCamera() {
  if (ChaseCamera* chase = M::chaseCamera.Get()) chase->StopShake();
  const int n = currentCameraModeNumber;
  if (n == 0)
    UseHoodCamera();
  else if (n == 1)
    UseInsideCamera();
  else
    UseTPSCamera();
  currentCameraModeNumber = n >= 2 ? 0 : n + 1;
  if (AudioSource* click = clickSource.Get(); click && generalClick) click->PlayOneShot(generalClick);
}

}  // namespace cw::game
