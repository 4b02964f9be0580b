// The camera views: third person, the hood and inside mounts, the cinematic shots and the camera
// button's cycle.
#include "game/car/car_keeper.h"
#include "game/core/the_manager.h"
#include "game/driving/menu_controller.h"
#include "game/driving/menu_controller_parts.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/vehicle/chase_camera.h"

namespace cw::game {

using namespace menu_parts;

namespace {
constexpr Vec3 kMountCameraPosition{0, 0, 3};  // hood and cinematic shots
constexpr Vec3 kInsideCameraPosition{-0.06f, 2.67f, -7.04f};
constexpr float kInsideCameraPitch = 8.39f;  // degrees
constexpr float kCinematicFadeSeconds = 1;   // real time the fade takes to cover the cut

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

// First person under `mount`, the rig placed at `position` with `pitch` from there.
void FirstPersonAt(Transform* mount, Vec3 position, float pitch) {
  ChaseCamera* chase = M::chaseCamera.Get();
  if (!chase || !mount) return;
  chase->SetMode(ChaseCamera::Mode::FirstPerson, mount);
  chase->transform().SetLocalPosition(position);
  chase->transform().SetLocalRotation(Quat::Euler(pitch, 0, 0));
}

int CinematicCount() {
  GameObject* parent = M::cinematicCameraPositionsParent.Get();
  return parent ? parent->transform().childCount() : 0;
}

Transform* CinematicShot(int index) {
  GameObject* parent = M::cinematicCameraPositionsParent.Get();
  return parent && index >= 0 && index < parent->transform().childCount() ? parent->transform().GetChild(index)
                                                                          : nullptr;
}
}  // namespace

void MenuController::UseTPSCamera() {
  if (ChaseCamera* chase = M::chaseCamera.Get()) chase->SetMode(ChaseCamera::Mode::ThirdPerson);
  ShowMount(&CarKeeper::hoodCameraTransform, false);
  ShowMount(&CarKeeper::insideCameraTransform, false);
  ShowWheels(true);
  SetShown(M::headLensFlares, headLightsOn);
  currentCameraMode = std::string(kTpsMode);
  currentCameraModeNumber = 0;
  usingCinematicCamera = false;
}

void MenuController::UseHoodCamera() {
  ShowMount(&CarKeeper::hoodCameraTransform, true);
  ShowMount(&CarKeeper::insideCameraTransform, false);
  FirstPersonAt(MountOf(&CarKeeper::hoodCameraTransform), kMountCameraPosition, 0);
  ShowWheels(false);
  SetShown(M::headLensFlares, false);
  currentCameraMode = "Hood";
  usingCinematicCamera = false;
}

void MenuController::UseInsideCamera() {
  ShowMount(&CarKeeper::insideCameraTransform, true);
  ShowMount(&CarKeeper::hoodCameraTransform, false);
  FirstPersonAt(MountOf(&CarKeeper::insideCameraTransform), kInsideCameraPosition, kInsideCameraPitch);
  ShowWheels(true);
  SetShown(M::headLensFlares, false);
  currentCameraMode = "Inside";
  usingCinematicCamera = false;
}

// Read the cycle's number before the view, step it after: the third-person view's reset to 0 is
// then overwritten by the step, so three presses from third person go hood, inside, third person.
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

// A shot among all but the last position (one position: that one). With no positions at all the
// view stays as it is: there is nothing to look from.
void MenuController::UseCinematicCamera() {
  const int count = CinematicCount();
  if (count == 0) return;
  Scene* scene = gameObject().scene();
  const int index = scene ? scene->random().Range(0, count - 1) : 0;
  cinematicShot_ = index;
  Transform* shot = CinematicShot(index);
  shot->gameObject().SetActive(true);
  FirstPersonAt(shot, kMountCameraPosition, 0);
  ShowMount(&CarKeeper::hoodCameraTransform, false);
  ShowMount(&CarKeeper::insideCameraTransform, false);
  ShowWheels(true);
  SetShown(M::headLensFlares, false);
  currentCameraMode = "Cinematic";
  usingCinematicCamera = true;
}

void MenuController::StartChangeCinematicCameraPosition() { StartRoutine(ChangeCinematicCameraPosition()); }

Routine MenuController::ChangeCinematicCameraPosition() {
  if (GameObject* fade = cinematicFade.Get()) {
    fade->SetActive(true);
    M::AlphaTweener(fade);
  }
  co_await RealSeconds{kCinematicFadeSeconds};
  const int count = CinematicCount();
  if (count == 0) co_return;
  if (Transform* current = CinematicShot(cinematicShot_)) current->gameObject().SetActive(false);
  Scene* scene = gameObject().scene();
  const int a = scene ? scene->random().Range(1, 5) : 1;
  const int next = count == 1 ? 0 : (a + previousCinematicRandom) % (count - 1);
  previousCinematicRandom = a;
  cinematicShot_ = next;
  Transform* shot = CinematicShot(next);
  shot->gameObject().SetActive(true);
  FirstPersonAt(shot, kMountCameraPosition, 0);
  M::PositionTweener(&shot->gameObject());
  DisableCinematicFade();  // the cut is made: the new shot shows
}

void MenuController::DisableCinematicFade() { SetShown(cinematicFade, false); }

}  // namespace cw::game
