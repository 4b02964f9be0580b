#pragma once
#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/physics/wheel_friction_curve.h"
#include "platform/vehicle/body_damage.h"
#include "platform/vehicle/chase_camera.h"
#include "platform/vehicle/drift_detector.h"
#include "platform/vehicle/engine_model.h"
#include "platform/vehicle/gearbox.h"
#include "platform/vehicle/slip_limiter.h"
#include "platform/vehicle/turbo.h"
#include "platform/vehicle/vehicle_camera_config.h"
#include "platform/vehicle/vehicle_wheel.h"

namespace cw {

class WheelCollider;
class Rigidbody;
class AudioSource;

enum class Driveline { FrontWheelDrive, RearWheelDrive, AllWheelDrive };

// The player's car: engine, gearbox, nitro, turbo, driving assists, drift detection and damage on
// four wheel colliders and the Rigidbody of its object. Every setting takes effect at the next
// physics step, also between the car's creation and its first frame; inputs belong to the caller
// and are never reset by the controller itself.
//
// Units: torque in N·m, speeds in km/h, forces in N, angles in degrees, time in seconds.
class VehicleController : public Behaviour<VehicleController> {
 public:
  static constexpr std::string_view kTypeName = "VehicleController";

  // --- Settings --------------------------------------------------------------------------------
  // The catalogue's torque and top speed reach these through the performance model's divisions
  // (torque ÷ 1.4, speed ÷ 1.2): catalogue torque 300–700 gives 215–500 N·m, top speed 180–330
  // gives 150–275 km/h; on a 1,400 kg car that is 0–100 km/h in about 8.8 to 5.2 s.
  float maxEngineTorque = 300;  // N·m at the crank, at the torque curve's peak
  float maxSpeed = 220;         // km/h; the engine stops pulling at this speed (more while boosting)
  float minEngineRPM = 900;     // rpm, idle
  float maxEngineRPM = 7000;    // rpm, redline (the rev limiter cuts in here)
  std::vector<TorquePoint> torqueCurve = DefaultTorqueCurve();  // share of maxEngineTorque over idle…redline
  std::vector<float> gearRatios = {3.2f, 2.1f, 1.5f, 1.15f, 0.92f, 0.76f};  // forward gears
  float reverseRatio = 3.3f;
  // 0: chosen from maxSpeed so the top gear redlines 10 % above it (the gearbox suits any top
  // speed the game sets); a positive value is used as it is.
  float finalDriveRatio = 0;
  float gearShiftDelay = 0.3f;  // s, the clutch is open this long; 0 or negative shifts at once
  bool automaticGear = true;
  Driveline driveline = Driveline::AllWheelDrive;
  float brakeTorque = 6000;      // N·m per wheel at full pedal
  float handbrakeTorque = 8000;  // N·m on the handbrake (rear) wheels
  float maxSteerAngle = 35;      // degrees at rest, down to 30 % of it at 200 km/h
  float maxReverseSpeed = 50;    // km/h
  // N per (m/s)², against the velocity; eased for a weak engine with a high top speed, so that the
  // drag never takes more than 60 % of the top gear's pull at the top speed and the car gets there.
  float airDrag = 0.35f;

  // Assists.
  float steerHelperStrength = 0.5f;     // 0…1: the linear-velocity part of the steering helper
  float tractionHelperStrength = 0.5f;  // 0…1: softens the nose in a slide
  bool useABS = false;
  bool useESP = false;  // stability control; the game toggles it together with TCS
  bool useTCS = false;  // traction control
  bool applyDownforce = true;
  float downforce = 1.2f;  // N per (m/s)², along the car's down axis

  // Turbo and nitro. Nitro thrust reaches the car only through the boost input.
  bool useTurbo = false;
  float turboBoostScale = 0;  // extra torque share at full turbo pressure
  bool useNitro = false;
  float nitroAmount = 100;      // 0…tank; drained while boosting with gas
  float nitroConsumption = 12;  // units per second of boosting

  // Sound.
  float minEngineSoundPitch = 0.8f;
  float maxEngineSoundPitch = 1.8f;
  float maxEngineSoundVolume = 1;

  // Tilt steering applies to every controller and survives scene changes: the steering input is
  // then taken as it comes, not clamped to −1…1.
  static inline bool useAccelerometerForSteering = false;
  // Kept for the labels; Speed() stays in km/h whatever it is.
  float speedUnitMultiplier = 1;

  bool canControl = true;  // off during count-downs: gas, brake, steering and boost are ignored
  bool repairNow = false;  // request: restore the deformed body, then the flag clears

  std::array<VehicleWheel, 4> wheels = StandardWheelLayout();
  Ref<GameObject> chassis;  // the body's root; effects and lights attach under it; dented in crashes
  Ref<AudioSource> engineSound;
  Ref<AudioSource> skidSound;

  // Tyre grip: the friction curves the game picks with its drift flag. In drift mode the rear
  // wheels take the drift curves and the front wheels keep their grip.
  struct FrictionSet {
    WheelFrictionCurve forward;
    WheelFrictionCurve sideways;
  };
  // A locked or spinning tyre keeps three quarters of its peak grip, as road tyres do.
  FrictionSet gripFriction{{0.4f, 1, 0.8f, 0.75f, 1}, {0.2f, 1, 0.5f, 0.75f, 1}};
  FrictionSet driftFriction{{0.4f, 1, 0.8f, 0.75f, 1}, {0.25f, 0.8f, 0.6f, 0.5f, 0.75f}};

  // --- Inputs (owned by the caller) ----------------------------------------------------------
  float gasInput = 0;        // 0…1
  float brakeInput = 0;      // 0…1; in reverse with the automatic gearbox it drives backwards
  float steerInput = 0;      // −1…1, positive right; tilt steering is not clamped
  float handbrakeInput = 0;  // 0…1
  float boostInput = 1;      // multiplier: 1 normally, more while nitro is pressed
  float tiltInput = 0;       // device acceleration x, g; for the tilt control (the steering input is what steers)

  // --- Queries -------------------------------------------------------------------------------
  float Speed() const;  // km/h, unsigned, of the car body
  float EngineRPM() const { return rpm_; }
  int CurrentGear() const { return gearbox_.gear(); }     // −1 reverse, 0 first
  int Direction() const { return gearbox_.direction(); }  // 1 forward, −1 reverse
  int TotalGears() const { return static_cast<int>(gearRatios.size()); }
  bool IsShifting() const { return gearbox_.shifting(); }
  bool IsDrifting() const { return drift_.drifting(); }
  bool IsEngineRunning() const { return engineRunning_; }
  bool IsBoosting() const { return boosting_; }
  bool IsSkidding() const { return skidding_; }
  bool IsGrounded() const;  // any wheel on the ground
  bool AllWheelsGrounded() const;
  bool DriftMode() const { return driftMode_; }      // as last set by RefreshWheelBehaviour
  float Damage() const { return damage_.damage(); }  // 0 (new) … 1 (wrecked)
  int CrashCount() const { return damage_.crashCount(); }
  float LastCrashSpeed() const { return damage_.lastImpactSpeed(); }  // m/s
  float EngineSoundPitch() const { return soundPitch_; }
  float EngineSoundVolume() const { return soundVolume_; }
  float SkidVolume() const { return skidVolume_; }           // 0…1
  float TurboPressure() const { return turbo_.pressure(); }  // 0…1
  float SteerAngle() const { return steerAngle_; }           // degrees at the front wheels
  float FinalDrive() const;                                  // the ratio in use (see finalDriveRatio)
  float AirDrag() const;                                     // the drag in use, N per (m/s)² (see airDrag)
  Vec3 LocalVelocity() const;                                // m/s in the car's axes
  Rigidbody* Body() const;

  // --- Commands ------------------------------------------------------------------------------
  // Manual shifting as the gear buttons do it: up from reverse goes to first; down from first
  // goes to reverse; nothing while a shift runs or past the ends.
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
  void OnDisable() override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  struct Pedals {
    float gas = 0, brake = 0, steer = 0, handbrake = 0, boost = 1;
  };
  struct StepState;  // what one physics step reads off the car before deciding anything
  Pedals ReadPedals() const;
  void ReadState(const Rigidbody& body, StepState& s) const;
  void ApplyDriveline();
  void UpdateGearbox(float dt, const StepState& s, const Pedals& in);
  float GearRatio(int gear) const;
  float DriveTorque(float throttle, float wheelDrivenRpm, const StepState& s, float boost) const;
  float Wheelbase() const;
  void ApplyFriction(float slipAngle, float handbrake);
  void ApplyBodyForces(Rigidbody& body, const StepState& s, float handbrake);
  void UpdateSkid(const StepState& s);
  void UpdateSound();
  void UpdateVisualWheels();
  float WheelRadius() const;

  Ref<Rigidbody> body_;
  Gearbox gearbox_;
  DriftDetector drift_;
  Turbo turbo_;
  BodyDamage damage_;
  std::array<SlipLimiter, 4> abs_;
  std::array<SlipLimiter, 4> tcs_;
  float rpm_ = 900;
  float throttle_ = 0;  // the pedal driving the engine last step (the brake, reversing automatically)
  float steerAngle_ = 0;
  float previousHeading_ = 0;
  bool hasHeading_ = false;
  bool engineRunning_ = true;
  bool boosting_ = false;
  bool skidding_ = false;
  bool driftMode_ = false;
  float soundPitch_ = 0.8f;
  float soundVolume_ = 0;
  float skidVolume_ = 0;
};

}  // namespace cw
