/*
 * Drives a car by feeding its CarEngine one GetInput call per physics step. FixedUpdate takes the
 * target's position, shifts it sideways by wander noise or an avoidance offset, and turns the gap
 * between DesiredSpeed and the actual speed into throttle or brake. OnCollisionStay only leaves
 * three avoidance values behind, which the next steps read until their time runs out. Awake must
 * have found the engine and body first, and SetTarget or _start must release the driver, otherwise
 * the car gets zero input or none.
 */
#include "game/race/ai_control.h"

#include <cmath>

#include "game/race/car_engine.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/physics/rigidbody.h"

namespace cw::game {

void AiControl::Awake() {
  car_ = gameObject().GetComponent<CarEngine>();
  body_ = gameObject().GetComponent<Rigidbody>();
  // A random place in the noise for each driver, so cars with the same settings and clock do not
  // wander in step.
  if (Scene* scene = gameObject().scene()) _randomPerlin = scene->random().Value() * 100;
}

void AiControl::SetTarget(Transform* target) {
  _target = target;
  _start = true;
}

float AiControl::DesiredSpeed() const {
  CarEngine* car = car_.Get();
  Rigidbody* body = body_.Get();
  Transform* target = _target.Get();
  if (!car || !body || !target) return 0;
  const float top = car->_topSpeed;
  if (_brakeCondition == BrakeCondition::NeverBrake) return top;
  const Vec3 velocity = body->velocity();
  // At low speed the velocity is a poor guide to heading, so the car's own forward axis replaces
  // it.
  const Vec3 fwd = velocity.Length() > top * 0.1f ? velocity : transform().forward();
  const float spin = body->angularVelocity().Length() * _cautiousAngularVelocityFactor;
  float caution;
  if (_brakeCondition == BrakeCondition::TargetDirectionDiference) {
    caution = _cautiousMaxAngle != 0 ? Clamp01(std::max(spin, Angle(target->forward(), fwd)) / _cautiousMaxAngle) : 0;
  } else {
    const float distance = Distance(target->position(), transform().position());
    // Caution grows as the target gets nearer: with 100 m set, 100 m or more gives 0, 25 m gives
    // 0.75 and 0 m gives 1.
    const float distanceCaution =
        _cautiousMaxDistance != 0 ? Clamp01((distance - _cautiousMaxDistance) / (0 - _cautiousMaxDistance)) : 0;
    const float spinCaution = _cautiousMaxAngle != 0 ? Clamp01(spin / _cautiousMaxAngle) : 0;
    caution = std::max(distanceCaution, spinCaution);
  }
  // Caution blends from full to cautious speed: top 180, factor 0.05 and caution 0.75 give 180 -
  // 171 * 0.75 = 51.75.
  return top + (top * _cautiousSpeedFactor - top) * caution;
}

void AiControl::FixedUpdate() {
  CarEngine* car = car_.Get();
  Transform* target = _target.Get();
  if (!car) return;
  if (!target || !_start) {
    car->GetInput(0, 0, 0, 0);
    return;
  }
  const float time = TimeOf(*this).time;
  float desired = DesiredSpeed();
  Vec3 aim = target->position();
  if (time < _avoidOtherCarTime) {
    desired *= _avoidOtherCarSlowdown;
    aim += target->right() * _avoidPathOffset;
  } else {
    aim +=
        target->right() * ((2 * PerlinNoise(time * _lateralWanderSpeed, _randomPerlin) - 1) * _lateralWanderDistance);
  }
  // Speed signed by the direction of travel: a car rolling backwards is below any desired speed
  // and accelerates forwards (braking first), where the unsigned speed would read as too fast and
  // push it backwards harder; steering flips while it rolls backwards.
  const float speed = car->GetCurrentMPS() < 0 ? -car->CurrentSpeed() : car->CurrentSpeed();
  // With the default gains, throttle eases off only within 25 units of the desired speed, while
  // one unit too fast already brakes fully.
  const float sensitivity = desired < speed ? _brakeSensitivity : _accelSensitivity;
  const float accel =
      std::clamp((desired - speed) * sensitivity, -1.0f, 1.0f) *
      ((1 - _accelWanderAmount) + PerlinNoise(time * _accelWanderSpeed, _randomPerlin) * _accelWanderAmount);
  const Vec3 local = transform().InverseTransformPoint(aim);
  const float angle = std::atan2(local.x, local.z) * kRad2Deg;
  const float steer = std::clamp(angle * _steerSensitivity, -1.0f, 1.0f) * Sign(speed);
  car->GetInput(steer, accel, accel, 0);
  if (_StopWhenTargetReached && local.Length() < _reachTargetThreshold) _start = false;
}

void AiControl::OnCollisionStay(const Collision& collision) {
  GameObject* other = collision.other;
  if (!other) return;
  Rigidbody* otherBody = other->GetComponentInParent<Rigidbody>();
  if (!otherBody || !otherBody->gameObject().GetComponent<CarEngine>()) return;
  const Vec3 otherPosition = otherBody->transform().position();
  _avoidOtherCarTime = TimeOf(*this).time + 1;
  // Only the car behind yields: it halves its speed, while the one in front keeps its own.
  _avoidOtherCarSlowdown = Angle(transform().forward(), otherPosition - transform().position()) < 90 ? 0.5f : 1;
  const Vec3 local = transform().InverseTransformPoint(otherPosition);
  // A car on the right gives a positive angle and so an offset to the target's left.
  _avoidPathOffset = _lateralWanderDistance * -Sign(std::atan2(local.x, local.z));
}

}  // namespace cw::game
