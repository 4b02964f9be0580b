/*
 * Places the camera rig behind the car after the frame's updates and manages field of view and
 * shake. LateUpdate runs UpdateFov and UpdateShake in both modes, then in third person either
 * snaps or follows. yaw_ and followHeight_ carry the damped pose from frame to frame; whatever
 * makes them stale sets snapPending_, and SnapBehindTarget refills them on the next frame with
 * running time. Crashes are noticed by comparing the vehicle's crash count with seenCrashes_.
 */
#include "platform/vehicle/chase_camera.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/vehicle/vehicle_camera_config.h"
#include "platform/vehicle/vehicle_controller.h"

namespace cw {

namespace {
constexpr float kBoostFovShare = 0.35f;   // of the FOV range added while boosting
constexpr float kJoltDecayPerSecond = 2;  // shake strength lost per second
constexpr float kCrashForFullShake = 20;  // m/s
constexpr float kBoostShake = 0.25f;      // shake strength while boosting at top speed

// Degrees about the up axis, 0 along +z and 90 along +x; pitch and roll drop out except for their
// effect on where forward points.
float Heading(Quat rotation) {
  Vec3 f = rotation * Vec3::Forward();
  return std::atan2(f.x, f.z) * kRad2Deg;
}
}  // namespace

void ChaseCamera::BindOperations(OperationBinder<ChaseCamera>& b) {
  b.Add("StopShake", &ChaseCamera::StopShake);
  b.Add("Shake", &ChaseCamera::Shake);
  b.Add("ApplyCarConfiguration", &ChaseCamera::ApplyCarConfiguration);
}

void ChaseCamera::Awake() {
  if (!pivot) pivot = transform().Find("Pivot");
  if (!gameplayCamera)
    if (Camera* camera = gameObject().GetComponentInChildren<Camera>(true)) gameplayCamera = &camera->gameObject();
  // Starts at the configured minimum, so the view does not drift there from the member's default.
  fov_ = TPSMinimumFOV;
}

void ChaseCamera::SetTarget(Transform* carChildC) {
  playerCar = carChildC;
  snapPending_ = true;
  // Takes over the new car's count, so crashes it had before do not shake the camera.
  if (VehicleController* vehicle = Vehicle()) seenCrashes_ = vehicle->CrashCount();
}

VehicleController* ChaseCamera::Vehicle() const {
  Transform* target = playerCar.Get();
  return target ? target->gameObject().GetComponentInParent<VehicleController>() : nullptr;
}

void ChaseCamera::SetMode(Mode m, Transform* mount) {
  mode = m;
  if (m == Mode::FirstPerson) {
    Transform* parent = mount ? mount : hoodMount.Get();
    if (!parent) return;
    transform().SetParent(parent, false);
    transform().SetLocalPosition({});
    transform().SetLocalRotation(Quat::Identity());
  } else {
    transform().SetParent(nullptr, true);
    // The follow state was not updated in first person, so damping from it would swing the camera
    // in from an old heading and height.
    snapPending_ = true;
  }
}

// The stronger jolt wins, so jolts do not add up and a weak one cannot cut a strong one short.
// Full strength dies away in half a second.
void ChaseCamera::Shake(float strength) { shake_ = std::max(shake_, Clamp01(strength)); }

void ChaseCamera::StopShake() {
  shake_ = 0;
  if (GameObject* camera = gameplayCamera.Get()) camera->transform().SetLocalRotation(Quat::Identity());
}

void ChaseCamera::ApplyCarConfiguration() {
  Transform* target = playerCar.Get();
  if (!target) return;
  if (auto* config = target->gameObject().GetComponentInParent<VehicleCameraConfig>()) {
    distance = config->distance;
    height = config->height;
  }
}

void ChaseCamera::LateUpdate() {
  float dt = TimeOf(*this).deltaTime;
  if (dt <= 0) return;  // a frozen shot stays as the game set it
  VehicleController* vehicle = Vehicle();
  UpdateFov(vehicle, dt);
  UpdateShake(vehicle, dt);
  if (mode == Mode::FirstPerson) return;
  Transform* target = playerCar.Get();
  if (!target) return;
  if (snapPending_)
    SnapBehindTarget();
  else
    Follow(*target, dt);
}

// Only heading and height lag; the horizontal distance is exact in each frame. At 60 frames a
// second a rotationDamping of 3 closes about 5% of the remaining angle per frame. With the car at
// the origin facing +z and the default framing, the settled camera sits at (0, 2, -6).
void ChaseCamera::Follow(const Transform& target, float dt) {
  Vec3 focus = target.position();
  // In the air the car may tumble; the camera keeps its heading until it lands.
  if (grounded_) yaw_ = LerpAngle(yaw_, Heading(target.rotation()), rotationDamping * dt);
  followHeight_ = Lerp(followHeight_, focus.y + height, heightDamping * dt);
  Vec3 position = focus - Quat::AngleAxis(yaw_, Vec3::Up()) * Vec3::Forward() * distance;
  position.y = followHeight_;
  transform().SetPosition(position);
  transform().LookAt(focus);
}

void ChaseCamera::SnapBehindTarget() {
  Transform* target = playerCar.Get();
  if (!target) return;
  snapPending_ = false;
  yaw_ = Heading(target->rotation());
  followHeight_ = target->position().y + height;
  // A zero dt makes both lerps keep the values just set, so this call only places the rig.
  Follow(*target, 0);
}

void ChaseCamera::UpdateFov(const VehicleController* vehicle, float dt) {
  float wanted = TPSMinimumFOV;
  if (mode == Mode::ThirdPerson && vehicle) {
    // The floor of 1 avoids dividing by a zero top speed. At half speed t is 0.5, or 0.85 with
    // boost, which with the default range asks for 60 or 67 degrees.
    float t = Clamp01(vehicle->Speed() / std::max(vehicle->maxSpeed, 1.0f));
    if (vehicle->IsBoosting()) t = Clamp01(t + kBoostFovShare);
    wanted = Lerp(TPSMinimumFOV, TPSMaximumFOV, t);
  }
  fov_ = Lerp(fov_, wanted, fovDamping * dt);
  if (GameObject* camera = gameplayCamera.Get())
    if (Camera* c = camera->GetComponent<Camera>()) c->fieldOfView = fov_;
}

void ChaseCamera::UpdateShake(const VehicleController* vehicle, float dt) {
  bool wasShaking = shake_ > 0;
  // Decay comes before new jolts, so a crash shows at its full strength in its first frame.
  shake_ = std::max(0.0f, shake_ - kJoltDecayPerSecond * dt);
  if (vehicle) {
    if (vehicle->CrashCount() != seenCrashes_) {
      seenCrashes_ = vehicle->CrashCount();
      // A crash at 10 m/s gives half strength. Several crashes since the last frame give one jolt,
      // from the last one's speed.
      Shake(vehicle->LastCrashSpeed() / kCrashForFullShake);
    }
    if (vehicle->IsBoosting())
      shake_ = std::max(shake_, kBoostShake * Clamp01(vehicle->Speed() / std::max(vehicle->maxSpeed, 1.0f)));
  }
  GameObject* camera = gameplayCamera.Get();
  if (!camera) return;
  if (shake_ > 0) {
    shakePhase_ += dt;
    // Three sine rates keep the axes from moving in step. With shakeAmount 0.6 and half strength,
    // pitch and yaw swing up to 0.3 degrees and roll up to 0.15.
    float a = shakeAmount * shake_;
    camera->transform().SetLocalRotation(Quat::Euler(std::sin(shakePhase_ * 37.0f) * a,
                                                     std::sin(shakePhase_ * 43.0f) * a,
                                                     std::sin(shakePhase_ * 29.0f) * a * 0.5f));
  } else if (wasShaking) {
    // Straightens the camera once, when the shake ends; after that its local rotation is left to
    // others.
    camera->transform().SetLocalRotation(Quat::Identity());
  }
}

}  // namespace cw
