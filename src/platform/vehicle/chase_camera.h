#pragma once
#include <string_view>

#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace cw {

class VehicleController;

// Follows the player car's child "c" from behind, widening its field of view with speed and
// boost. The gameplay camera and the audio listener sit inside its "Pivot" child. In first-person
// mode the rig hangs under a mount on the car and only its field of view is managed.
//
// While the game time stands still (time scale 0) it leaves its pose alone, so a frozen shot the
// game sets up stays put.
class ChaseCamera : public Behaviour<ChaseCamera> {
 public:
  static constexpr std::string_view kTypeName = "ChaseCamera";
  enum class Mode { ThirdPerson, FirstPerson };

  Ref<Transform> playerCar;   // the car's child "c"
  float distance = 6;         // m
  float height = 2;           // m
  float heightDamping = 2;    // 1/s
  float rotationDamping = 3;  // 1/s
  float TPSMinimumFOV = 50;   // degrees at rest
  float TPSMaximumFOV = 70;   // degrees at top speed and boost
  float fovDamping = 3;       // 1/s
  float shakeAmount = 0.6f;   // degrees of wobble at full shake
  Mode mode = Mode::ThirdPerson;
  Ref<Transform> hoodMount;  // first-person mounts, parented on the car
  Ref<Transform> interiorMount;
  Ref<Transform> pivot;            // child "Pivot"; the game moves it for special shots
  Ref<GameObject> gameplayCamera;  // inside the pivot; carries the Camera and the audio listener

  void SetTarget(Transform* carChildC);
  // First person hangs the rig under `mount` (its local pose reset; the game places it from
  // there); third person takes it back out and snaps behind the car.
  void SetMode(Mode m, Transform* mount = nullptr);
  void SetGrounded(bool grounded) { grounded_ = grounded; }
  // Turns to the car's heading at once on the next frame, without the follow's damping (after the
  // game places the car somewhere new).
  void Snap() { snapPending_ = true; }
  bool IsGrounded() const { return grounded_; }
  // A jolt that dies away; the car's crashes and boosting also shake the camera.
  void Shake(float strength = 1);
  void StopShake();
  // Reads the per-car framing (VehicleCameraConfig) of the current target.
  void ApplyCarConfiguration();
  float CurrentFOV() const { return fov_; }
  bool IsShaking() const { return shake_ > 0; }

  static void BindOperations(OperationBinder<ChaseCamera>& b);
  void Awake() override;
  void LateUpdate() override;

 private:
  VehicleController* Vehicle() const;
  void Follow(const Transform& target, float dt);
  void UpdateFov(const VehicleController* vehicle, float dt);
  void UpdateShake(const VehicleController* vehicle, float dt);
  void SnapBehindTarget();

  bool grounded_ = true;
  bool snapPending_ = true;
  float shake_ = 0;
  float fov_ = 50;
  float yaw_ = 0;           // degrees, heading the rig looks along
  float followHeight_ = 0;  // m, world
  int seenCrashes_ = 0;
  float shakePhase_ = 0;
};

}  // namespace cw
