/*
 * Turns a driver's steering and throttle into steer angle, motor torque and brake torque on four
 * wheel colliders. GetInput steers at once but only stores the throttle; FixedUpdate smooths it
 * into _throttle, sets grip, drag and torques, then reads the wheels back into _rpm and slip and
 * chooses the gear. Motor torque therefore works with the engine speed of the step before. Start
 * has to fill the wheel arrays before any of this reaches a wheel. While _start is false, input,
 * wheel visuals and needles still work, but the drivetrain is skipped.
 */
#include "game/race/car_engine.h"

#include <algorithm>
#include <cmath>

#include "game/core/ref_setters.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"

namespace cw::game {

namespace {
constexpr float kAirDensity = 1.2041f;  // kg/m³
// Limits for the torque curve lookup only: a standing car with _rpm at 0 still pulls with the
// torque at 1000, and _rpm itself is not clamped.
constexpr float kMinEngineRpm = 1000, kMaxEngineRpm = 5500;

}  // namespace

void CarEngine::Awake() { body_ = gameObject().GetComponent<Rigidbody>(); }

void CarEngine::Start() {
  // The three arrays share one index. Later code relies on the order: i < 2 means a front wheel,
  // and index 3 supplies the engine speed.
  wheels_ = {_FRWheel, _FLWheel, _RRWheel, _RLWheel};
  colliders_ = {_wheelCollider_Fr, _wheelCollider_Fl, _wheelCollider_Rr, _wheelCollider_Rl};
  effects_ = {_wheelEffects_Fr, _wheelEffects_Fl, _wheelEffects_Rr, _wheelEffects_Rl};
  if (Transform* n = SpeedNeedle.Get()) speedNeedleEuler_ = n->localEulerAngles();
  if (Transform* n = RpmNeedle.Get()) rpmNeedleEuler_ = n->localEulerAngles();
  SetShown(reverseEffect, false);
  SetShown(brakeEffects, false);
  _tractionScale = 1;
  if (Rigidbody* b = body_.Get())
    if (Transform* com = _centerOfMass.Get()) b->centerOfMass = com->localPosition();
  if (_gearRatios.empty()) LogError("CarEngine on \"{}\" has no gear ratios: it will not drive", gameObject().name());

  _sidewaysWFC = {0.11f, 1, 2.5f, 0.55f, 0.75f};
  _forwardsWFC = {0.4f, 1, 0.8f, 0.55f, 1};
  _brakeWFC = {1.1f, 1.5f, 2, 0.65f, 1};
  // UpdateFriction overwrites the curve's stiffness each step, so the starting value is kept here
  // as its upper limit.
  _cachedForwardsStiffness = _forwardsWFC.stiffness;
  for (size_t i = 0; i < colliders_.size(); ++i) {
    WheelCollider* w = colliders_[i].Get();
    if (!w) continue;
    w->suspensionDistance = _suspensionRange;
    w->suspensionSpring.spring = i < 2 ? _suspensionSpringFront : _suspensionSpringRear;
    w->suspensionSpring.damper = _suspensionDamper;
    w->suspensionSpring.targetPosition = _suspensionTarget;
    w->mass = 150;
    w->wheelDampingRate = 1.25f;
    w->forceAppPointDistance = 0;
    w->sidewaysFriction = _sidewaysWFC;
    w->forwardFriction = _forwardsWFC;
  }
  speedTypeMPH = speedType == SpeedType::MPH;
}

// May run far below zero between shifts; FixedUpdate clamps it before use.
void CarEngine::Update() { _gearChange -= TimeOf(*this).deltaTime; }

int CarEngine::TopGear() const {
  // Fewer than six ratios: the last one is the top gear, so an upshift never reads past the end.
  return std::min(kTopGearIndex, static_cast<int>(_gearRatios.size()) - 1);
}

float CarEngine::GearRatio() const {
  if (_gearRatios.empty()) return 0;
  return _gearRatios[static_cast<size_t>(std::clamp(_currentGear, 0, static_cast<int>(_gearRatios.size()) - 1))];
}

float CarEngine::CurrentSpeed() const {
  Rigidbody* b = body_.Get();
  return b ? b->velocity().Length() * kMphFactor : 0;
}

// Projected on the car's forward axis, so it is negative when rolling backwards and ignores
// sideways sliding, unlike CurrentSpeed.
float CarEngine::GetCurrentMPS() const {
  Rigidbody* b = body_.Get();
  return b ? Dot(b->velocity(), transform().forward()) : 0;
}

// Before the start the engine speed is derived from the pedal, so the gauge answers on the grid:
// half throttle reads 2250.
float CarEngine::GetCurrentRPM() const { return _start ? _rpm : std::max(_controllerThrottle, 0.0f) * 4500; }

void CarEngine::GetInput(float steering, float accel, float footbrake, float /*handbrake*/) {
  for (size_t i = 0; i < 4; ++i) {
    WheelCollider* w = colliders_[i].Get();
    Transform* visual = wheels_[i].Get();
    if (!w || !visual) continue;
    Vec3 p;
    Quat q;
    w->GetWorldPose(p, q);
    visual->SetPositionAndRotation(p, q);
  }
  _controllerThrottle = accel;
  // Only the negative part counts: -0.4 becomes 0.4 and any positive value 0. This drives the
  // brake effects; the braking force comes from _throttle in ApplyBrakeTorque.
  BrakeInput = -std::clamp(footbrake, -1.0f, 0.0f);

  steering = std::clamp(steering, -1.0f, 1.0f);
  float limit = static_cast<float>(_maximumTurn);
  const float speed = CurrentSpeed();
  if (_isPlayer && speed > 0) {
    // The player's steering narrows with speed. With 30 degrees set, speed 20 allows 15 degrees;
    // speed 5 would give 60, which is over the fixed bound of 30, so the full _maximumTurn stays.
    const float speedLimited = limit * 10 / speed;
    if (speedLimited <= 30) limit = speedLimited;
  }
  _steer = steering * limit;
  for (size_t i = 0; i < 2; ++i)
    if (WheelCollider* w = colliders_[i].Get()) w->steerAngle = _steer;

  const float frontRpm = colliders_[0].Get() ? colliders_[0]->rpm() : 0;
  // With the wheel already turning backwards, a negative pedal means reversing rather than
  // braking, so the brake effects are left as they were.
  if (BrakeInput == 0)
    SetShown(brakeEffects, false);
  else if (frontRpm > -0.01f)
    SetShown(brakeEffects, true);
  SetShown(reverseEffect, frontRpm < 0);
  if (interiorActive == 1) UpdateSteeringWheel(steering);
  CheckForWheelSpin();
}

void CarEngine::UpdateSteeringWheel(float steering) {
  Transform* wheel = steeringWheel.Get();
  if (!wheel) return;
  Vec3 e = wheel->localEulerAngles();
  // Full lock turns the cockpit wheel by 30 * 1.5 = 45 degrees at the default _maximumTurn.
  Quat goal = Quat::Euler(e.x, e.y, steering * static_cast<float>(_maximumTurn) * 1.5f);
  wheel->SetLocalRotation(Slerp(wheel->localRotation(), goal, TimeOf(*this).deltaTime * 2.5f));
}

void CarEngine::FixedUpdate() {
  Rigidbody* b = body_.Get();
  if (!b) return;
  const Vec3 relVel = transform().InverseTransformDirection(b->velocity());
  // Follows the pedal directly once _gearChange has run out. After an upshift _throttle is 0 and
  // the timer 0.5, so full pedal gives 0.5 on the next step and climbs back to 1 over the
  // following ones.
  _throttle = _controllerThrottle + (_throttle - _controllerThrottle) * std::clamp(_gearChange, 0.0f, 1.0f);
  if (_start) {
    UpdateFriction(relVel);
    ApplyResistanceForces(relVel);
    ApplyMotorTorque();
    ApplyBrakeTorque(relVel);
    // Must come before UpdateGear, which decides on this step's _rpm and forward slip.
    CalculateRPM();
    UpdateGear();
  }
  if (interiorActive == 1) UpdateNeedles();
}

void CarEngine::UpdateFriction(Vec3 relVel) {
  _sidewaysWFC.stiffness = _sidewaysStiffnessOverride != -1 ? _sidewaysStiffnessOverride : _slipfactor * 2.5f;
  _brakeWFC.stiffness = _slipfactor * 2.5f;
  const float c = _cachedForwardsStiffness;
  // No ratios would divide by zero: count them as one.
  const float ratios = static_cast<float>(std::max<size_t>(_gearRatios.size(), 1));
  const float t = std::clamp((static_cast<float>(_currentGear) + 1) / ratios, 0.0f, 1.0f);
  // Forward grip rises with the gear, from a quarter of the cached stiffness towards all of it.
  // With six ratios and a stiffness of 1, first gear gets 0.25 + 0.75 / 6 = 0.375 and top gear 1.
  _forwardsWFC.stiffness = std::clamp(0.25f * c + (c - 0.25f * c) * t, 0.25f * c, c);
  const bool driving = Sign(_throttle) == Sign(relVel.z);
  for (const Ref<WheelCollider>& ref : colliders_)
    if (WheelCollider* w = ref.Get()) {
      w->sidewaysFriction = _sidewaysWFC;
      w->forwardFriction = driving ? _forwardsWFC : _brakeWFC;
    }
  // An override lasts one step, so its caller has to set it again for each step it should cover.
  _sidewaysStiffnessOverride = -1;
}

void CarEngine::ApplyResistanceForces(Vec3 v) {
  const float k = _coefDrag * 0.5f * _frontalArea * kAirDensity;
  // v * |v| squares the speed but keeps its sign, so the force opposes the motion on each axis. By
  // default k is about 0.3, which gives roughly 753 N at 50 m/s forwards and three times that
  // sideways.
  const Vec3 drag{-v.x * std::fabs(v.x) * k * _sideAreaMultiplier, -v.y * std::fabs(v.y) * k * _sideAreaMultiplier,
                  -v.z * std::fabs(v.z) * k};
  body_->AddForce(transform().TransformDirection(drag));
}

void CarEngine::ApplyMotorTorque() {
  const float e = std::clamp(std::fabs(_rpm), kMinEngineRpm, kMaxEngineRpm);
  // The defaults in first gear multiply the curve's torque by 2.3 * 3.42 * 0.7, about 5.5. Each
  // wheel gets the whole result, not a quarter of it, and a negative throttle makes it drive
  // backwards.
  const float torque = _engineTorqueCurve.Evaluate(e) * _throttle * (_tractionControl ? _tractionScale : 1) *
                       GearRatio() * _diffRatio * _transmissionEfficiency;
  for (const Ref<WheelCollider>& ref : colliders_)
    if (WheelCollider* w = ref.Get()) w->motorTorque = torque;
  ShowReverse();
}

void CarEngine::ShowReverse() {
  const float frontRpm = colliders_[0].Get() ? colliders_[0]->rpm() : 0;
  SetShown(reverseEffect, frontRpm < 0);
}

void CarEngine::ApplyBrakeTorque(Vec3 relVel) {
  float torque = 0;
  // Brakes only when the throttle opposes the motion. Below 0.01 m/s the car counts as standing,
  // so it can pull away in either direction. Rolling forwards at 3000 rpm with full reverse pedal
  // gives 0.54 * 50 + 1000 = 1027.
  if (std::fabs(relVel.z) >= 0.01f && Sign(relVel.z) != Sign(_throttle))
    torque = _coefEngineBraking * (_rpm / 60) + std::fabs(_throttle) * _brakeTorque;
  for (const Ref<WheelCollider>& ref : colliders_)
    if (WheelCollider* w = ref.Get()) w->brakeTorque = torque;
}

void CarEngine::CalculateRPM() {
  WheelCollider* rearLeft = colliders_[3].Get();
  // The rear left wheel alone sets the engine speed: 500 rpm in third gear gives 500 * 1.3 * 3.42
  // = 2223.
  _rpm = (rearLeft ? rearLeft->rpm() : 0) * GearRatio() * _diffRatio;
  _isSlipping = false;
  for (size_t i = 0; i < 4; ++i) {
    WheelCollider* w = colliders_[i].Get();
    WheelHit hit;
    if (w) w->GetGroundHit(hit);  // a wheel in the air reads zero slip
    bool slipping;
    if (i < 2) {
      _forwardSlip = hit.forwardSlip;
      slipping = std::fabs(hit.forwardSlip) > 0.3f;
    } else {
      _sidewaysSlip = hit.sidewaysSlip;
      slipping = std::fabs(hit.sidewaysSlip) > 0.15f;
    }
    if (slipping) {
      _isSlipping = true;
      // Stopping here leaves the slipping wheel's value in the slip field, where a later wheel
      // would overwrite it; traction control reads _forwardSlip.
      break;
    }
  }
}

void CarEngine::CheckForWheelSpin() {
  for (size_t i = 0; i < 4; ++i) {
    WheelCollider* w = colliders_[i].Get();
    WheelEffects* fx = effects_[i].Get();
    if (!w || !fx) continue;
    WheelHit hit;
    const bool grounded = w->GetGroundHit(hit);
    const bool spinning =
        grounded && (std::fabs(hit.forwardSlip) >= _slipfactor || std::fabs(hit.sidewaysSlip) >= _slipfactor);
    if (spinning) {
      fx->EmitTyreSmoke(hit.point);
      const bool anyPlaying = std::any_of(effects_.begin(), effects_.end(),
                                          [](const Ref<WheelEffects>& e) { return e.Get() && e->PlayingAudio(); });
      // One skid sound serves the whole car: a wheel starts its own only while none of the four is
      // playing.
      if (!anyPlaying) fx->PlayAudio();
    } else {
      if (fx->PlayingAudio()) fx->StopAudio();
      fx->EndSkidTrail();
    }
  }
}

void CarEngine::UpdateGear() {
  // Rolling backwards is negative and lands here too, so reversing uses the first ratio.
  if (GetCurrentMPH() < 5) {
    _currentGear = 0;
  } else {
    // The two thresholds lie far enough apart to prevent hunting with the default ratios: shifting
    // up from first at 4500 drops to about 3480, well above 2000.
    if (_currentGear >= 1 && _rpm < _autoRPMChangeDown) {
      --_currentGear;
      _gearChange = 0;
    }
    if (_currentGear < TopGear() && _rpm > _autoRPMChangeUp) {
      ++_currentGear;
      _gearChange = 0.5f;
      _throttle = 0;
    }
  }
  if (_tractionControl) {
    // Moves the scale by one step per physics step, so at 0.05 full torque fades to none in 20
    // steps. The next ApplyMotorTorque uses it.
    if (std::fabs(_forwardSlip) > _tractionControlSlip)
      _tractionScale = std::max(_tractionScale - _tractionControlStep, 0.0f);
    else
      _tractionScale = std::min(_tractionScale + _tractionControlStep, 1.0f);
  }
}

void CarEngine::UpdateNeedles() {
  const float dt = TimeOf(*this).deltaTime;
  if (Transform* n = SpeedNeedle.Get()) {
    const float s = speedTypeMPH ? GetCurrentMPH() : GetCurrentKPH();
    // The dial's full scale is 400 in the chosen unit: 100 puts the needle a quarter of the way,
    // and reversing rests it at the start.
    const float z = SpeedNeedleRotateRange.x +
                    (SpeedNeedleRotateRange.y - SpeedNeedleRotateRange.x) * std::clamp(s / 400, 0.0f, 1.0f);
    const Vec3 now = n->localEulerAngles();
    const float f = std::clamp(dt * _NeedleSmoothing, 0.0f, 1.0f);
    n->SetLocalEulerAngles({speedNeedleEuler_.x, speedNeedleEuler_.y, LerpUnclamped(now.z, z, f)});
  }
  if (Transform* n = RpmNeedle.Get()) {
    const float r = _start ? _rpm : std::max(_controllerThrottle, 0.0f) * 4500;
    // Full scale is 9000 rpm, so 4500 stands at the middle.
    const float z = RpmNeedleRotateRange.x +
                    (RpmNeedleRotateRange.y - RpmNeedleRotateRange.x) * std::clamp(r * 0.5f / 4500, 0.0f, 1.0f);
    const Vec3 now = n->localEulerAngles();
    const float f = std::clamp(dt * _NeedleSmoothing * 0.5f, 0.0f, 1.0f);
    n->SetLocalEulerAngles({rpmNeedleEuler_.x, rpmNeedleEuler_.y, LerpUnclamped(now.z, z, f)});
  }
}

}  // namespace cw::game
