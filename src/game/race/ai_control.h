#pragma once
#include <string_view>

#include "platform/core/game_object.h"
#include "platform/physics/rigidbody.h"

namespace cw::game {

class CarEngine;

enum class BrakeCondition { NeverBrake = 0, TargetDirectionDiference = 1, TargetDistance = 2 };

// A computer driver: steers and accelerates towards the target its TrackManager moves, slows
// for corners (or a close target), wanders a little so the cars do not drive in a line, and
// steps aside from a car it touches.
class AiControl : public Behaviour<AiControl> {
 public:
  static constexpr std::string_view kTypeName = "AiControl";

  BrakeCondition _brakeCondition = BrakeCondition::TargetDistance;
  float _cautiousSpeedFactor = 0.05f;
  float _cautiousMaxAngle = 50;      // degrees
  float _cautiousMaxDistance = 100;  // m
  float _cautiousAngularVelocityFactor = 30;
  float _steerSensitivity = 0.05f;
  float _accelSensitivity = 0.04f;
  float _brakeSensitivity = 1;
  float _lateralWanderDistance = 3;  // m
  float _lateralWanderSpeed = 0.1f;
  float _accelWanderAmount = 0.1f;
  float _accelWanderSpeed = 0.1f;
  bool _start = false;
  Ref<Transform> _target;
  bool _StopWhenTargetReached = false;
  float _reachTargetThreshold = 2;  // m
  float _randomPerlin = 0;
  float _avoidOtherCarTime = 0;  // game time, s
  float _avoidOtherCarSlowdown = 0;
  float _avoidPathOffset = 0;  // m

  void SetTarget(Transform* target);

  // The speed the driver aims at now, in the car's speed units (before avoiding another car).
  float DesiredSpeed() const;

  void Awake() override;
  void FixedUpdate() override;
  void OnCollisionStay(const Collision& collision) override;

 private:
  Ref<CarEngine> car_;
  Ref<Rigidbody> body_;
};

}  // namespace cw::game
