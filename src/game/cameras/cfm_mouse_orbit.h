#pragma once
#include <string_view>

#include "game/cameras/orbit_math.h"
#include "platform/core/game_object.h"

namespace cw::game {

// A mouse orbit that needs no button: mouse movement turns the goal around `target`, and the
// camera eases after it, its rotation and its position vector both by spherical interpolation.
// Runs after every frame update.
class CFMMouseOrbit : public Behaviour<CFMMouseOrbit> {
 public:
  static constexpr std::string_view kTypeName = "CFMMouseOrbit";

  Ref<Transform> target;
  float distance = 10;  // m
  Vec3 targetOffset;    // m, world
  int xSpeed = 250, ySpeed = 120;
  int yMinLimit = -20, yMaxLimit = 80;  // degrees

  static float ClampAngle(float angle, float min, float max) { return game::ClampAngle(angle, min, max); }

  float x() const { return x_; }
  float y() const { return y_; }

  void Start() override;
  void LateUpdate() override;

 private:
  float x_ = 0, y_ = 0;  // degrees: yaw and pitch of the goal
};

}  // namespace cw::game
