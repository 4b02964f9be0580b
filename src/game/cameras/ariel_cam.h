#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::game {

// An aerial camera that circles its target about the world up axis, always looking at it.
class ArielCam : public Behaviour<ArielCam> {
 public:
  static constexpr std::string_view kTypeName = "ArielCam";

  Ref<Transform> Target;
  Ref<Transform> _transform;  // the camera; empty: this object
  Vec3 Offset;                // m, from the target before the turn
  float InitialAngle = 0;     // degrees
  float OrbitSpeed = 10;      // degrees per second

  float angle() const { return angle_; }
  // One ±360 step: 361 becomes 1, -1 becomes 359.
  static float WrapAngle(float degrees);

  void Start() override;
  void LateUpdate() override;

 private:
  float angle_ = 0;  // degrees
};

}  // namespace cw::game
