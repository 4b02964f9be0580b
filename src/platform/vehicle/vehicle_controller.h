#pragma once
#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace cw {

class WheelCollider;
class Rigidbody;
class AudioSource;

enum class Driveline { FrontWheelDrive, RearWheelDrive, AllWheelDrive };

// One of the four wheels, in the order front left, front right, rear left, rear right.
struct VehicleWheel {
  Ref<WheelCollider> collider;  // the physics wheel (its local position is the lateral stance)
  Ref<Transform> visual;        // the anchor the assembly mounts rim and tyre under; turned and spun here
  Ref<GameObject> caliper;      // brake caliper: follows the wheel's steering, not its spin
  bool isLeftSide = false;      // mirrors the caliper and the camber
  bool handleCaliper = false;   // move the caliper with the wheel
  bool powered = true;          // filled from the driveline
  bool steered = false;         // front wheels
  bool handbrake = false;       // rear wheels
  float camber = 0;             // degrees, positive tops the wheel inwards
};

// The player's car: engine, gearbox, nitro, turbo, driving assists, drift detection and damage on
// four wheel colliders. Every setting takes effect at once, also between the car's creation and its
// first frame; inputs belong to the caller and are never reset by the controller itself.
class VehicleController : public Behaviour<VehicleController> {
 public:
  static constexpr std::string_view kTypeName = "VehicleController";

  // --- Settings --------------------------------------------------------------------------------
  // The catalogue's torque and top speed reach these through the performance model's divisions
  // (torque ÷ 1.4, speed ÷ 1.2): catalogue torque 300–700 gives 215–500 N·m, top speed 180–330
  // gives 150–275 km/h.
  float maxEngineTorque = 300;    // N·m at the crank, at the torque curve's peak
  float maxSpeed = 220;           // km/h; the engine stops pulling at this speed
  float minEngineRPM = 900;       // rpm, idle
  float maxEngineRPM = 7000;      // rpm, redline
  std::vector<float> gearRatios = {3.2f, 2.1f, 1.5f, 1.15f, 0.92f, 0.76f};  // forward gears
  float reverseRatio = 3.3f;
  float finalDriveRatio = 3.6f;
  float gearShiftDelay = 0.3f;    // s, may be negative (treated as 0)
  bool automaticGear = true;
  Driveline driveline = Driveline::AllWheelDrive;
  float brakeTorque = 6000;       // N·m per braked wheel at full pedal
  float handbrakeTorque = 8000;   // N·m on the rear wheels
  float maxSteerAngle = 35;       // degrees at rest, reduced with speed

  // Assists.
  float steerHelperStrength = 0.5f;     // 0…1: the linear-velocity part of the steering helper
  float tractionHelperStrength = 0.5f;  // 0…1
  bool useABS = false;
  bool useESP = false;            // stability control; the game toggles it together with TCS
  bool useTCS = false;            // traction control
  bool applyDownforce = true;
  float downforce = 25;           // N per (m/s)²

  // Turbo and nitro. Nitro thrust reaches the car only through the boost input.
  bool useTurbo = false;
  float turboBoostScale = 0;      // extra torque share at full turbo pressure
  bool useNitro = false;
  float nitroAmount = 100;        // 0…tank; drained while boosting with gas
  float nitroConsumption = 12;    // units per second of boosting

  // Sound.
  float minEngineSoundPitch = 0.8f;
  float maxEngineSoundPitch = 1.8f;
  float maxEngineSoundVolume = 1;

  // Tilt steering applies to every controller and survives scene changes.
  static inline bool useAccelerometerForSteering = false;
  // Kept for the labels; Speed() stays in km/h whatever it is.
  float speedUnitMultiplier = 1;

  bool canControl = true;         // off during count-downs: inputs are ignored
  bool repairNow = false;         // request: restore the deformed body, then the flag clears

  std::array<VehicleWheel, 4> wheels;
  Ref<GameObject> chassis;        // the body's root; effects and lights attach under it
  Ref<AudioSource> engineSound;
  Ref<AudioSource> skidSound;

  // Tyre grip: the friction curves the game picks with its drift flag.
  struct FrictionSet {
    float forwardExtremumSlip, forwardExtremumValue, forwardAsymptoteSlip, forwardAsymptoteValue, forwardStiffness;
    float sidewaysExtremumSlip, sidewaysExtremumValue, sidewaysAsymptoteSlip, sidewaysAsymptoteValue,
        sidewaysStiffness;
  };
  FrictionSet gripFriction{0.4f, 1, 0.8f, 0.55f, 1, 0.2f, 1, 0.5f, 0.75f, 1};
  FrictionSet driftFriction{0.4f, 1, 0.8f, 0.55f, 1, 0.25f, 0.8f, 0.6f, 0.5f, 0.75f};

  // --- Inputs (owned by the caller) ----------------------------------------------------------
  float gasInput = 0;        // 0…1
  float brakeInput = 0;      // 0…1
  float steerInput = 0;      // −1…1; tilt steering is not clamped
  float handbrakeInput = 0;  // 0…1
  float boostInput = 1;      // multiplier: 1 normally, more while nitro is pressed
  float tiltInput = 0;       // device acceleration x, g; used when tilt steering is on

  // --- Queries -------------------------------------------------------------------------------
  float Speed() const { return speed_; }        // km/h, unsigned
  float EngineRPM() const { return rpm_; }
  int CurrentGear() const { return gear_; }     // −1 reverse, 0 first
  int Direction() const { return direction_; }  // 1 forward, −1 reverse
  int TotalGears() const { return static_cast<int>(gearRatios.size()); }
  bool IsShifting() const { return shiftTimer_ > 0; }
  bool IsDrifting() const { return drifting_; }
  bool IsEngineRunning() const { return engineRunning_; }
  bool IsGrounded() const;                      // any wheel on the ground
  bool AllWheelsGrounded() const;
  float Damage() const { return damage_; }      // 0 (new) … 1 (wrecked)
  float EngineSoundPitch() const { return soundPitch_; }
  float EngineSoundVolume() const { return soundVolume_; }
  Vec3 LocalVelocity() const;                   // m/s in the car's axes
  Rigidbody* Body() const;

  // --- Commands ------------------------------------------------------------------------------
  void GearUp();
  void GearDown();
  void ShiftToGear(int gear);  // through the controller's own shift (delay applies)
  void StartEngine();
  void KillEngine();
  // Re-applies each wheel's behaviour: drift or grip friction curves.
  void RefreshWheelBehaviour(bool driftMode);
  void Repair();

  // Events for the game and the audio: impact speed in m/s, and the skid state changing.
  std::function<void(float impactSpeed, Vec3 point)> onCrash;
  std::function<void(bool skidding)> onSkid;

  static void BindOperations(OperationBinder<VehicleController>& b);

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  void ApplyDriveline();
  void UpdateGearbox(float dt, float forwardSpeed);
  void UpdateDrift(float forwardSpeed, Vec3 localVelocity);
  void UpdateVisualWheels();
  float EngineTorqueAt(float rpm) const;

  float speed_ = 0;
  float rpm_ = 900;
  int gear_ = 0;
  int direction_ = 1;
  int pendingGear_ = 0;
  float shiftTimer_ = 0;
  bool drifting_ = false;
  bool skidding_ = false;
  bool engineRunning_ = true;
  float damage_ = 0;
  float soundPitch_ = 0.8f;
  float soundVolume_ = 0;
  float driftTimer_ = 0;
  std::array<float, 4> wheelSpin_{};  // degrees, for the visible wheels
};

// Per-car camera framing, on the car object; the chase camera reads it when it takes the car.
class VehicleCameraConfig : public Behaviour<VehicleCameraConfig> {
 public:
  static constexpr std::string_view kTypeName = "VehicleCameraConfig";
  float distance = 6;  // m behind the target
  float height = 2;    // m above it
};

// Follows the player car's child "c" from behind, widening its field of view with speed and
// boost. The gameplay camera and the audio listener sit inside its "Pivot" child.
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
  Mode mode = Mode::ThirdPerson;
  Ref<Transform> hoodMount;      // first-person mounts, parented on the car
  Ref<Transform> interiorMount;
  Ref<Transform> pivot;          // child "Pivot"
  Ref<GameObject> gameplayCamera;

  void SetTarget(Transform* carChildC);
  void SetMode(Mode m, Transform* mount = nullptr);
  void SetGrounded(bool grounded) { grounded_ = grounded; }
  void Shake(float strength = 1);
  void StopShake();
  // Reads the per-car framing (VehicleCameraConfig) of the current target.
  void ApplyCarConfiguration();
  float CurrentFOV() const { return fov_; }
  bool IsShaking() const { return shake_ > 0; }

  static void BindOperations(OperationBinder<ChaseCamera>& b);
  void LateUpdate() override;

 private:
  bool grounded_ = true;
  float shake_ = 0;
  float fov_ = 50;
};

}  // namespace cw
