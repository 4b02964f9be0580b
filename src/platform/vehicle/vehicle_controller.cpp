/*
 * Drives a car in fixed steps and shows the result in Update. Each step takes a snapshot of the
 * wheels and body, settles the gear, then engine rpm and boost, and from those sets motor torque,
 * brake torque and steering on each wheel; friction and body forces follow. Gearbox, rpm, turbo,
 * steering angle and the slip limiters carry over between steps, so the order matters: torque
 * depends on the rpm, and the rpm on the gear. Update poses the visual wheels and sets the sound
 * from what the last step left behind.
 */
#include "platform/vehicle/vehicle_controller.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "platform/vehicle/handling_helpers.h"
#include "platform/vehicle/stability_control.h"

namespace cw {

namespace {
constexpr float kTopGearHeadroom = 1.1f;  // top gear redlines this far above the top speed
constexpr float kLimiterBandKmh = 3;      // the pull fades over the last few km/h
constexpr float kRevLimiterBand = 150;    // rpm below the redline where the drive fades out
constexpr float kBoostSpeedLift = 0.1f;   // top speed share gained per unit of boost beyond 1
constexpr float kDriveEfficiency = 0.9f;
constexpr float kMaxDragShareAtTop = 0.6f;  // of the top gear's pull at the top speed, at most
constexpr float kRpmResponse = 10;          // 1/s
constexpr float kSteerRate = 250;           // degrees per second the front wheels turn at
constexpr float kHighSpeedSteerShare = 0.3f;
constexpr float kSteerFadeKmh = 200;
constexpr float kMaxTiltSteer = 1.5f;     // tilt may steer past full lock by this factor
constexpr float kRollingResistance = 60;  // N·m per wheel when neither pedal is pressed
constexpr float kPedalDeadZone = 0.05f;
constexpr float kDriftModeHelperShare = 0.5f;
constexpr float kLockedSideGrip = 0.45f;           // sideways grip share of a wheel held by the handbrake
constexpr float kAssistGripShare = 0.95f;          // ABS and TCS keep the torque at this share of the tyre's grip
constexpr float kAbsMinKmh = 8;                    // below it ABS lets the wheels lock to finish the stop
constexpr float kSkidOn = 0.25f, kSkidOff = 0.1f;  // skid volume hysteresis
constexpr float kSkidForwardSlip = 0.3f;           // slips where tyres start to squeal
constexpr float kSkidSidewaysSlip = 0.2f;
constexpr float kDefaultWheelRadius = 0.34f;
constexpr float kDefaultWheelbase = 2.6f;

// Keeps a NaN or infinite input out of values that carry over between steps, such as the steering
// angle, where one bad value could stay.
float Finite(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

// Degrees about up: 0 facing +z, 90 facing +x. The result jumps between 180 and −180, so two
// headings must be compared through DeltaAngle, not by plain subtraction.
float Heading(Quat rotation) {
  Vec3 f = rotation * Vec3::Forward();
  return std::atan2(f.x, f.z) * kRad2Deg;
}
}  // namespace

void VehicleController::BindOperations(OperationBinder<VehicleController>& b) {
  b.Add("GearUp", &VehicleController::GearUp);
  b.Add("GearDown", &VehicleController::GearDown);
  b.Add("ShiftToGear", &VehicleController::ShiftToGear);
  b.Add("StartEngine", &VehicleController::StartEngine);
  b.Add("KillEngine", &VehicleController::KillEngine);
  b.Add("RefreshWheelBehaviour", &VehicleController::RefreshWheelBehaviour);
  b.Add("Repair", &VehicleController::Repair);
}

void VehicleController::Awake() {
  if (!body_) body_ = gameObject().GetComponent<Rigidbody>();
}

void VehicleController::Start() {
  // Only run-time state here: settings and inputs set since creation are the caller's.
  rpm_ = engineRunning_ ? std::max(rpm_, minEngineRPM) : 0;
  // With no earlier heading to compare with, the steering helper sits out the first step.
  hasHeading_ = false;
}

Rigidbody* VehicleController::Body() const {
  if (Rigidbody* b = body_.Get()) return b;
  return gameObject().GetComponent<Rigidbody>();
}

// Length of the whole velocity in km/h, so sliding sideways and falling count too.
float VehicleController::Speed() const {
  Rigidbody* b = Body();
  return b ? b->velocity().Length() * 3.6f : 0.0f;
}

Vec3 VehicleController::LocalVelocity() const {
  Rigidbody* b = Body();
  return b ? b->rotation().Inverse() * b->velocity() : Vec3{};
}

bool VehicleController::IsGrounded() const {
  return std::any_of(wheels.begin(), wheels.end(), [](const VehicleWheel& w) {
    WheelCollider* c = w.collider.Get();
    return c && c->isGrounded();
  });
}

bool VehicleController::AllWheelsGrounded() const {
  return std::all_of(wheels.begin(), wheels.end(), [](const VehicleWheel& w) {
    WheelCollider* c = w.collider.Get();
    return c && c->isGrounded();
  });
}

// The first wheel that has a collider stands for all four, so wheels of mixed size are driven as
// if they had its radius.
float VehicleController::WheelRadius() const {
  for (const VehicleWheel& w : wheels)
    if (WheelCollider* c = w.collider.Get()) return c->radius;
  return kDefaultWheelRadius;
}

// A final drive of zero or less means it is derived from the top speed, the last gear and the
// wheel radius.
float VehicleController::FinalDrive() const {
  if (finalDriveRatio > 0) return finalDriveRatio;
  float top = gearRatios.empty() ? 1.0f : gearRatios.back();
  return FinalDriveFor(maxSpeed, top, WheelRadius(), maxEngineRPM, kTopGearHeadroom);
}

// Caps the drag coefficient so that drag at top speed takes no more than 60% of the pull estimated
// for top gear there, which leaves the car able to reach it. Drag force is coefficient × speed²,
// hence the division by top². The floor of 10 km/h keeps that divisor away from zero.
float VehicleController::AirDrag() const {
  float top = std::max(maxSpeed, 10.0f) / 3.6f;
  float topRatio = gearRatios.empty() ? 1.0f : std::fabs(gearRatios.back());
  float rpmShare = RpmShare(maxEngineRPM / kTopGearHeadroom, minEngineRPM, maxEngineRPM);
  float pull = maxEngineTorque * TorqueShareAt(torqueCurve, rpmShare) * topRatio * FinalDrive() * kDriveEfficiency /
               WheelRadius();
  return std::max(0.0f, std::min(airDrag, kMaxDragShareAtTop * pull / (top * top)));
}

// Returns a magnitude even for reverse; DriveTorque puts the sign on. Gears past the end of the
// list use the last ratio, and an empty list gives 1.
float VehicleController::GearRatio(int gear) const {
  if (gear < 0) return std::fabs(reverseRatio);
  if (gearRatios.empty()) return 1.0f;
  return std::fabs(gearRatios[std::min<size_t>(gear, gearRatios.size() - 1)]);
}

// Measures the distance between the average z of the front and rear colliders in the car's own
// space. An axle without colliders gives the default instead, and the result is at least 0.5 m
// because stability control divides by it.
float VehicleController::Wheelbase() const {
  float front = 0, rear = 0;
  int nf = 0, nr = 0;
  for (int i = 0; i < 4; ++i) {
    WheelCollider* c = wheels[i].collider.Get();
    if (!c) continue;
    float z = transform().InverseTransformPoint(c->transform().TransformPoint(c->center)).z;
    (i < 2 ? front : rear) += z;
    (i < 2 ? nf : nr) += 1;
  }
  if (nf == 0 || nr == 0) return kDefaultWheelbase;
  return std::max(std::fabs(front / nf - rear / nr), 0.5f);
}

// --- Commands ------------------------------------------------------------------------------

void VehicleController::GearUp() {
  // A press during a shift is dropped, not queued, so quick presses cannot skip a gear.
  if (IsShifting()) return;
  int gear = CurrentGear();
  if (gear < TotalGears() - 1) ShiftToGear(gear < 0 ? 0 : gear + 1);
}

void VehicleController::GearDown() {
  if (IsShifting()) return;
  int gear = CurrentGear();
  if (gear >= 0) ShiftToGear(gear - 1);
}

void VehicleController::ShiftToGear(int gear) { gearbox_.ShiftTo(gear, TotalGears(), gearShiftDelay); }

void VehicleController::StartEngine() {
  if (engineRunning_) return;
  engineRunning_ = true;
  rpm_ = minEngineRPM;
}

// Leaves rpm_ alone: the next steps aim it at zero, so the engine runs down instead of stopping
// dead.
void VehicleController::KillEngine() {
  engineRunning_ = false;
  boosting_ = false;
}

void VehicleController::RefreshWheelBehaviour(bool driftMode) {
  driftMode_ = driftMode;
  // Applies the new friction set at once, as for a car going straight with the handbrake off; the
  // next step puts in the real slip angle and handbrake.
  ApplyFriction(0, 0);
}

void VehicleController::Repair() { damage_.Repair(); }

// --- Simulation ----------------------------------------------------------------------------

VehicleController::Pedals VehicleController::ReadPedals() const {
  Pedals p;
  // Read before the control check, so a car the player cannot control can still be held by its
  // handbrake.
  p.handbrake = Clamp01(Finite(handbrakeInput, 0));
  if (!canControl) return p;
  p.gas = Clamp01(Finite(gasInput, 0));
  p.brake = Clamp01(Finite(brakeInput, 0));
  float steer = Finite(steerInput, 0);
  p.steer = useAccelerometerForSteering ? Clamp(steer, -kMaxTiltSteer, kMaxTiltSteer) : Clamp(steer, -1.0f, 1.0f);
  p.boost = std::max(1.0f, Finite(boostInput, 1));
  return p;
}

// Snapshot taken once at the start of a step, so its stages work from the same speeds and
// contacts. An entry in wheel is null where the slot has no collider, and a hit is used only where
// grounded is set.
struct VehicleController::StepState {
  std::array<WheelCollider*, 4> wheel{};
  std::array<WheelHit, 4> hit{};
  std::array<bool, 4> grounded{};
  int groundedCount = 0;
  int poweredCount = 0;
  float poweredRpm = 0;  // mean of the driven wheels, unsigned
  float wheelRadius = kDefaultWheelRadius;
  float finalDrive = 1;
  float airDrag = 0;
  Quat rotation;
  Vec3 velocity;  // m/s, world
  Vec3 local;     // m/s, car axes
  float speedKmh = 0;
};

void VehicleController::ReadState(const Rigidbody& body, StepState& s) const {
  for (int i = 0; i < 4; ++i) {
    WheelCollider* c = wheels[i].collider.Get();
    s.wheel[i] = c;
    if (!c) continue;
    s.grounded[i] = c->GetGroundHit(s.hit[i]);
    s.groundedCount += s.grounded[i];
    if (wheels[i].powered) {
      // The magnitude is summed so that driven wheels turning in opposite directions do not cancel
      // out.
      s.poweredRpm += std::fabs(c->rpm());
      ++s.poweredCount;
    }
  }
  if (s.poweredCount) s.poweredRpm /= static_cast<float>(s.poweredCount);
  s.wheelRadius = WheelRadius();
  s.finalDrive = FinalDrive();
  s.airDrag = AirDrag();
  s.rotation = body.rotation();
  s.velocity = body.velocity();
  s.local = s.rotation.Inverse() * s.velocity;
  s.speedKmh = s.velocity.Length() * 3.6f;
}

void VehicleController::ApplyDriveline() {
  for (int i = 0; i < 4; ++i) {
    bool front = i < 2;
    // For front drive the comparison is true == front, which picks wheels 0 and 1; for rear drive
    // it is false == front, which picks 2 and 3.
    wheels[i].powered = driveline == Driveline::AllWheelDrive || (driveline == Driveline::FrontWheelDrive) == front;
  }
}

void VehicleController::UpdateGearbox(float dt, const StepState& s, const Pedals& pedals) {
  // Advancing first lets a shift that ends in this step count at once. While one is still running
  // the automatic box does not choose, so it cannot change the target halfway.
  gearbox_.Advance(dt);
  if (!automaticGear || gearbox_.shifting()) return;
  AutoShiftInputs in;
  in.gear = gearbox_.gear();
  in.ratios = &gearRatios;
  in.finalDrive = s.finalDrive;
  in.forwardSpeed = s.local.z;
  in.wheelRadius = s.wheelRadius;
  in.wheelRpm = s.poweredRpm;
  in.gas = pedals.gas;
  in.brake = pedals.brake;
  in.grounded = s.groundedCount >= 2;
  in.idleRpm = minEngineRPM;
  in.redlineRpm = maxEngineRPM;
  int wanted = ChooseAutomaticGear(in);
  if (wanted != gearbox_.gear()) ShiftToGear(wanted);
}

// Multiplies engine torque by turbo, boost, gear, final drive and efficiency, then fades it out
// near the redline and the top speed. The result is the total for all driven wheels, negative in
// reverse. During a shift it is zero, because the clutch is open.
float VehicleController::DriveTorque(float throttle, float wheelDrivenRpm, const StepState& s, float boost) const {
  if (!engineRunning_ || gearbox_.shifting() || throttle <= 0) return 0;
  bool reverse = gearbox_.gear() < 0;
  float engine = maxEngineTorque * TorqueShareAt(torqueCurve, RpmShare(rpm_, minEngineRPM, maxEngineRPM)) * throttle;
  if (useTurbo) engine *= turbo_.TorqueMultiplier(turboBoostScale);
  if (boosting_) engine *= boost;
  // With a redline of 7000, wheels turning the engine at 6925 leave 75 / 150, half the torque.
  float revLimiter = Clamp01((maxEngineRPM - wheelDrivenRpm) / kRevLimiterBand);
  // A top speed of 200 with a boost of 2 gives a limit of 220 km/h; at 218.5 the fade below leaves
  // half the pull.
  float limit = reverse ? maxReverseSpeed : maxSpeed * (boosting_ ? 1 + kBoostSpeedLift * (boost - 1) : 1.0f);
  float speedLimiter = Clamp01((limit - s.speedKmh) / kLimiterBandKmh);
  float atWheels = engine * GearRatio(gearbox_.gear()) * s.finalDrive * kDriveEfficiency * revLimiter * speedLimiter;
  return reverse ? -atWheels : atWheels;
}

void VehicleController::ApplyFriction(float slipAngle, float handbrake) {
  float frontGrip = TractionHelperFrontGrip(slipAngle, tractionHelperStrength);
  // A locked tyre slides along its path and holds little sideways: the handbrake lets the tail go.
  float lockedGrip = 1.0f - (1.0f - kLockedSideGrip) * Clamp01(handbrake);
  for (int i = 0; i < 4; ++i) {
    WheelCollider* c = wheels[i].collider.Get();
    if (!c) continue;
    bool rear = i >= 2;
    const FrictionSet& set = driftMode_ && rear ? driftFriction : gripFriction;
    float side = rear ? 1.0f : frontGrip;
    // A full handbrake leaves 0.45 of the sideways grip, half a handbrake 0.725.
    if (wheels[i].handbrake) side *= lockedGrip;
    // The curve is copied afresh on each call before its stiffness is scaled; scaling the
    // collider's own value in place would compound from step to step.
    c->forwardFriction = set.forward;
    c->forwardFriction.stiffness *= std::max(0.0f, wheels[i].forwardStiffness);
    c->sidewaysFriction = set.sideways;
    c->sidewaysFriction.stiffness *= std::max(0.0f, wheels[i].sidewaysStiffness) * side;
  }
}

void VehicleController::ApplyBodyForces(Rigidbody& body, const StepState& s, float handbrake) {
  Vec3 velocity = s.velocity;
  float heading = Heading(s.rotation);
  // The helper lets go while the handbrake is pulled and holds back in drift mode, or it would
  // straighten every slide the player starts.
  if (hasHeading_ && s.groundedCount == 4 && velocity.SqrLength() > 1) {
    float strength =
        Clamp01(steerHelperStrength) * (handbrake > 0.1f ? 0.0f : 1.0f) * (driftMode_ ? kDriftModeHelperShare : 1.0f);
    if (strength > 0) {
      velocity = SteerHelperVelocity(velocity, DeltaAngle(previousHeading_, heading), strength);
      body.SetVelocity(velocity);
    }
  }
  // Stored even when the helper did nothing, so the next difference covers one step and not a
  // whole jump or slide.
  previousHeading_ = heading;
  hasHeading_ = true;

  float speed = velocity.Length();
  // Points against the motion and grows with the square of speed: a coefficient of 0.4 at 50 m/s
  // gives 1000 N. It uses the velocity after the helper has turned it.
  if (s.airDrag > 0 && speed > 0.1f) body.AddForce(velocity * (-s.airDrag * speed));
  if (applyDownforce && downforce > 0 && s.groundedCount > 0) {
    float forward = s.local.z;
    // Pushes along the car's own down axis, by forward speed only, so a car sliding sideways gets
    // next to none.
    body.AddForce(s.rotation * Vec3::Up() * (-downforce * forward * forward));
  }
}

void VehicleController::FixedUpdate() {
  Rigidbody* body = Body();
  if (!body) {
    LogOnce(LogLevel::Warning, "VehicleController.noBody", "vehicle {}: no Rigidbody on the car, nothing drives",
            gameObject().name());
    return;
  }
  float dt = TimeOf(*this).deltaTime;
  // Must run before ReadState, which averages the rpm of the wheels flagged here.
  ApplyDriveline();
  Pedals in = ReadPedals();
  StepState s;
  ReadState(*body, s);

  UpdateGearbox(dt, s, in);
  bool reverse = gearbox_.gear() < 0;
  float throttle = in.gas;
  float pedalBrake = in.brake;
  // The automatic box drives backwards on the brake pedal and brakes on the gas.
  if (reverse && automaticGear) std::swap(throttle, pedalBrake);
  if (!engineRunning_) throttle = 0;
  // Kept for the engine sound. It is taken after the pedal swap, so backing up on the brake pedal
  // sounds like giving gas.
  throttle_ = throttle;

  boosting_ = useNitro && in.boost > 1.001f && nitroAmount > 0 && throttle > 0.1f && !reverse;
  // Drains by time, not by boost strength. boosting_ was decided before this, so the step that
  // empties the tank still gets its boost.
  if (boosting_) nitroAmount = std::max(0.0f, nitroAmount - nitroConsumption * dt);

  // The rpm the wheels would force on the engine through the gears: 500 at the wheels with ratios
  // 3 and 4 gives 6000.
  float wheelDrivenRpm = s.poweredRpm * GearRatio(gearbox_.gear()) * s.finalDrive;
  float targetRpm = engineRunning_
                        ? TargetEngineRpm(wheelDrivenRpm, throttle, !gearbox_.shifting(), minEngineRPM, maxEngineRPM)
                        : 0.0f;
  // Closes a share of the gap each step, a fifth at a dt of 0.02. The clamp stops it overshooting
  // when dt is above 0.1.
  rpm_ += (targetRpm - rpm_) * Clamp01(kRpmResponse * dt);
  if (useTurbo)
    turbo_.Update(throttle, RpmShare(rpm_, minEngineRPM, maxEngineRPM), dt);
  else
    turbo_.Reset();

  float slipAngle = SlipAngle(s.local.x, s.local.z);
  StabilityCorrection esp;
  // Left out while the handbrake is pulled, since its braking would work against the slide. The
  // default correction adds no brake and keeps all the gas.
  if (useESP && in.handbrake < 0.1f) {
    StabilityInputs si;
    si.forwardSpeed = s.local.z;
    si.yawRate = (s.rotation.Inverse() * body->angularVelocity()).y;
    // Still the angle from the previous step, the one the wheels had while the car built up this
    // yaw rate; it is updated further down.
    si.steerAngle = steerAngle_;
    si.wheelbase = Wheelbase();
    si.brakeTorque = brakeTorque;
    esp = StabilityControl(si);
  }

  // Steering lock shrinks with speed: at 100 km/h the target is 0.65 of what it would be at rest.
  float steerTarget = in.steer * maxSteerAngle * Lerp(1.0f, kHighSpeedSteerShare, s.speedKmh / kSteerFadeKmh);
  steerAngle_ = MoveTowards(steerAngle_, steerTarget, kSteerRate * dt);

  float driveTotal = DriveTorque(throttle * esp.gasShare, wheelDrivenRpm, s, in.boost);
  bool coasting = throttle < kPedalDeadZone && pedalBrake < kPedalDeadZone;
  for (int i = 0; i < 4; ++i) {
    VehicleWheel& w = wheels[i];
    WheelCollider* c = s.wheel[i];
    if (!c) continue;
    const WheelHit& hit = s.hit[i];
    bool handbrakeHeld = w.handbrake && in.handbrake > 0.1f;

    // What the tyre can pass on to the road before it spins or locks.
    float gripTorque = s.grounded[i] ? hit.force * c->forwardFriction.Peak() * c->radius * kAssistGripShare : 0.0f;

    // The total is split evenly over the driven wheels that have a collider. A wheel held by the
    // handbrake gets nothing, and its share is not passed to the others.
    float motor = w.powered && !handbrakeHeld && s.poweredCount > 0 ? driveTotal / s.poweredCount : 0.0f;
    if (useTCS && s.grounded[i] && motor != 0) {
      // Two stages: the cap removes torque the tyre could not hold anyway, then the limiter reacts
      // to the slip that is really there. The clamp takes both signs because reverse torque is
      // negative.
      motor = std::clamp(motor, -gripTorque, gripTorque);
      motor *= tcs_[i].Update(hit.forwardSlip, c->forwardFriction.extremumSlip, dt);
    } else {
      // A wheel in the air or without drive starts again from the full share, not from a cut left
      // over from an earlier spin.
      tcs_[i].Reset();
    }

    float brake = brakeTorque * pedalBrake;
    if (useABS && s.grounded[i] && brake > 0 && s.speedKmh > kAbsMinKmh) {
      brake = std::min(brake, gripTorque);
      // Slip 0.1 past the peak cuts the share by 0.1 × 4 + 0.25 = 0.65, from 1 to 0.35 in one
      // step; below the peak it climbs back at 6 per second.
      brake *= abs_[i].Update(hit.forwardSlip, c->forwardFriction.extremumSlip, dt);
    } else {
      abs_[i].Reset();
    }
    // Added after ABS so that the limiter does not scale it: the handbrake can lock its wheels,
    // and the stability brake and rolling resistance arrive in full.
    if (w.handbrake) brake += handbrakeTorque * in.handbrake;
    brake += esp.brakeTorque[i];
    if (coasting) brake += kRollingResistance;

    c->motorTorque = motor;
    c->brakeTorque = brake;
    if (w.steered) c->steerAngle = steerAngle_;
    // The sign flips on the left so that one camber value leans both sides as mirror images.
    c->camber = w.isLeftSide ? -w.camber : w.camber;
  }
  // Comes after the wheel loop, so the grip torques above were worked out from the friction curves
  // set before this call.
  ApplyFriction(slipAngle, in.handbrake);
  ApplyBodyForces(*body, s, in.handbrake);

  drift_.Update(s.speedKmh, slipAngle, s.groundedCount >= 2, dt,
                DriftDetector::HandbrakeTurn(in.handbrake, steerAngle_));
  UpdateSkid(s);
}

// Takes the worst slip beyond its threshold among the grounded wheels; starting from zero keeps
// the volume silent when none exceeds it. A sideways slip of 0.4 is 0.2 over, which gives a volume
// of 0.5.
void VehicleController::UpdateSkid(const StepState& s) {
  float slide = 0;
  for (int i = 0; i < 4; ++i) {
    if (!s.grounded[i]) continue;
    slide = std::max(slide, std::fabs(s.hit[i].forwardSlip) - kSkidForwardSlip);
    slide = std::max(slide, std::fabs(s.hit[i].sidewaysSlip) - kSkidSidewaysSlip);
  }
  skidVolume_ = Clamp01(slide * 2.5f);
  // The squeal starts above 0.25 but ends only at 0.1 or less, so a slip hovering near one
  // threshold does not fire onSkid over and over.
  bool skidding = skidding_ ? skidVolume_ > kSkidOff : skidVolume_ > kSkidOn;
  if (skidding != skidding_) {
    skidding_ = skidding;
    if (onSkid) onSkid(skidding);
  }
}

void VehicleController::Update() {
  if (repairNow) {
    Repair();
    // Cleared after use, so setting the flag gives one repair, not one per frame.
    repairNow = false;
  }
  UpdateVisualWheels();
  UpdateSound();
}

void VehicleController::UpdateSound() {
  soundPitch_ =
      cw::EngineSoundPitch(RpmShare(rpm_, minEngineRPM, maxEngineRPM), minEngineSoundPitch, maxEngineSoundPitch);
  soundVolume_ = cw::EngineSoundVolume(throttle_, maxEngineSoundVolume, engineRunning_);
  // Only pitch and volume: whether a source plays at all (car sounds off in the showroom, paused
  // games) is the caller's.
  if (AudioSource* hum = engineSound.Get()) {
    hum->pitch = soundPitch_;
    hum->volume = soundVolume_;
  }
  if (AudioSource* skid = skidSound.Get()) skid->volume = skidVolume_;
}

void VehicleController::UpdateVisualWheels() {
  Quat car = transform().rotation();
  for (VehicleWheel& w : wheels) {
    WheelCollider* c = w.collider.Get();
    if (!c) continue;
    Vec3 position;
    Quat rotation;
    c->GetWorldPose(position, rotation);
    if (Transform* visual = w.visual.Get()) visual->SetPositionAndRotation(position, rotation);
    if (GameObject* caliper = w.caliper.Get(); caliper && w.handleCaliper) {
      // Built from the car's rotation with steering and camber added, not from the wheel's pose,
      // so the caliper does not roll with the rim.
      Quat turned = car * Quat::AngleAxis(c->steerAngle, Vec3::Up()) * Quat::AngleAxis(c->camber, Vec3::Forward());
      caliper->transform().SetPositionAndRotation(position, turned);
    }
  }
}

void VehicleController::OnDisable() {
  // A disabled controller stops driving: nothing keeps pushing the wheels it left spinning.
  for (VehicleWheel& w : wheels) {
    if (WheelCollider* c = w.collider.Get()) {
      c->motorTorque = 0;
      // Brakes are released too, so the car is left to roll freely. The gear, rpm and steering
      // angle stay as they were.
      c->brakeTorque = 0;
    }
  }
  boosting_ = false;
}

void VehicleController::OnCollisionEnter(const Collision& collision) {
  // Without contact points the direction of the relative velocity stands in for the normal, so the
  // impact below becomes the full closing speed.
  Vec3 normal = collision.contacts.empty() ? collision.relativeVelocity.Normalized() : collision.contacts[0].normal;
  Vec3 point = collision.contacts.empty() ? transform().position() : collision.contacts[0].point;
  // Only the speed along the normal counts: scraping along a wall at 20 m/s is a light impact,
  // hitting it head-on a heavy one.
  float impact = std::fabs(Dot(collision.relativeVelocity, normal));
  // Impact runs on every collision because it comes first; onCrash is called only if it returns
  // true and a handler is set.
  if (damage_.Impact(impact, point, normal, chassis.Get()) && onCrash) onCrash(impact, point);
}

}  // namespace cw
