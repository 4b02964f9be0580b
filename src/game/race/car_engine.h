#pragma once
#include <array>
#include <string_view>
#include <vector>

#include "game/race/wheel_effects.h"
#include "platform/core/curve.h"
#include "platform/core/game_object.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"

namespace cw::game {

enum class SpeedType { MPH = 0, KPH = 1 };

// A race car's drivetrain, tyres and instruments on four wheel colliders: an engine torque curve,
// six gears shifted by engine speed, a final drive, quadratic drag, engine braking and a
// gear-dependent forward grip. A driver (AiControl or CarControl) feeds it with GetInput each
// physics step. Wheel order is front right, front left, rear right, rear left.
class CarEngine : public Behaviour<CarEngine> {
 public:
  static constexpr std::string_view kTypeName = "CarEngine";
  static constexpr int kTopGearIndex = 5;
  static constexpr float kMphFactor = 3.2369363f;  // the model's own "mph" per m/s
  static constexpr float kKphFactor = 4.6f;        // the model's own "km/h" per m/s

  float _suspensionRange = 0.025f;  // m
  float _suspensionDamper = 350;
  float _suspensionTarget = 0.5f;
  float _suspensionSpringFront = 9250;  // N/m
  float _suspensionSpringRear = 2250;   // N/m
  float _slipfactor = 1;

  Ref<Transform> _FRWheel, _FLWheel, _RRWheel, _RLWheel;
  Ref<WheelCollider> _wheelCollider_Fr, _wheelCollider_Fl, _wheelCollider_Rr, _wheelCollider_Rl;
  Ref<WheelEffects> _wheelEffects_Fr, _wheelEffects_Fl, _wheelEffects_Rr, _wheelEffects_Rl;

  int _maximumTurn = 30;  // degrees
  bool _tractionControl = false;
  float _tractionControlStep = 0.05f;
  float _tractionControlSlip = 0.3f;
  KeyframeCurve _engineTorqueCurve;  // N·m over rpm
  float _transmissionEfficiency = 0.7f;
  std::vector<float> _gearRatios{2.3f, 1.78f, 1.3f, 1.0f, 0.74f, 0.5f};
  float _autoRPMChangeUp = 4500;
  float _autoRPMChangeDown = 2000;
  float _diffRatio = 3.42f;
  float _frontalArea = 2;  // m²
  float _sideAreaMultiplier = 3;
  float _coefDrag = 0.25f;
  float _coefEngineBraking = 0.54f;
  float _brakeTorque = 1000;  // N·m

  Ref<Transform> SpeedNeedle, RpmNeedle;
  Vec2 SpeedNeedleRotateRange, RpmNeedleRotateRange;  // degrees at zero (x) and full scale (y)
  float _NeedleSmoothing = 1;
  Ref<Transform> steeringWheel;
  Ref<GameObject> brakeEffects;
  Ref<GameObject> reverseEffect;
  int interiorActive = 0;
  SpeedType speedType = SpeedType::KPH;
  bool speedTypeMPH = false;
  Ref<Transform> _centerOfMass;
  float _topSpeed = 180;  // the model's "mph"
  bool _start = true;
  bool _isPlayer = false;

  // Run-time state.
  WheelFrictionCurve _forwardsWFC, _sidewaysWFC, _brakeWFC;
  float _cachedForwardsStiffness = 1;
  float _sidewaysStiffnessOverride = -1;
  float _controllerThrottle = 0;
  float _throttle = 0;
  float _steer = 0;       // degrees
  float _gearChange = 0;  // s
  float _rpm = 1000;
  int _currentGear = 0;
  float _tractionScale = 1;
  bool _isSlipping = false;
  float _forwardSlip = 0;
  float _sidewaysSlip = 0;
  float BrakeInput = 0;

  void GetInput(float steering, float accel, float footbrake, float handbrake);
  float CurrentSpeed() const;
  float GetCurrentMPS() const;
  float GetCurrentMPH() const { return GetCurrentMPS() * kMphFactor; }
  float GetCurrentKPH() const { return GetCurrentMPS() * kKphFactor; }
  float GetCurrentRPM() const;
  int GetCurrentGear() const { return _currentGear; }
  float GetTopSpeed() const { return _topSpeed; }
  void SetSidewaysStiffnessOverride(float stiffnessOverride) { _sidewaysStiffnessOverride = stiffnessOverride; }
  static float Convert_Miles_Per_Hour_To_Meters_Per_Second(float value) { return value * 0.44704f; }
  static float Convert_Meters_Per_Second_To_Miles_Per_Hour(float value) { return value * 2.2369363f; }

  // The highest gear index the box shifts to: 5, or the last ratio when fewer are set.
  int TopGear() const;
  Rigidbody* body() const { return body_.Get(); }

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  float GearRatio() const;
  void UpdateFriction(Vec3 relVel);
  void ApplyResistanceForces(Vec3 relVel);
  void ApplyMotorTorque();
  void ApplyBrakeTorque(Vec3 relVel);
  void CalculateRPM();
  void CheckForWheelSpin();
  void UpdateGear();
  void UpdateNeedles();
  void UpdateSteeringWheel(float steering);
  void ShowReverse();

  Ref<Rigidbody> body_;
  std::array<Ref<Transform>, 4> wheels_;
  std::array<Ref<WheelCollider>, 4> colliders_;
  std::array<Ref<WheelEffects>, 4> effects_;
  Vec3 speedNeedleEuler_, rpmNeedleEuler_;
};

}  // namespace cw::game
