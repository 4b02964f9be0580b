#pragma once
#include <string_view>

#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace cw::game {

// The walking camera: orbits its target (the walker, or the limp body's hips) at a distance,
// follows it smoothly and pulls in in front of a wall between the two. Turned by the look pad
// (`look`, degrees this frame) and the Q/E keys.
class WalkingCamera : public Behaviour<WalkingCamera> {
 public:
  static constexpr std::string_view kTypeName = "WalkingCamera";
  static constexpr float kWalkerHeight = 1.5f;  // m above the walker's feet
  static constexpr float kLimpHeight = 0.6f;    // m above the limp body's hips

  Ref<Transform> target;
  float defaultDistance = 2.82f;  // m
  float followSmoothing = 10;     // 1/s
  float height = kWalkerHeight;   // m above the target's origin, the point looked at
  float yaw = 0;                  // degrees about up, 0 looks along +z
  float pitch = 12;               // degrees down
  float keyTurnSpeed = 90;        // degrees per second with Q/E

  static inline Vec2 look;  // written by the look pad: degrees of yaw and pitch to add

  // Puts the camera behind `heading` at once (after a cut: leaving the car, standing up).
  void SnapBehind(Vec3 heading);

  void LateUpdate() override;

 private:
  Vec3 Desired(Vec3 pivot) const;
  bool placed_ = false;
};

}  // namespace cw::game
