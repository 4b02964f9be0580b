#pragma once
#include <string_view>

#include "game/cameras/orbit_math.h"
#include "platform/core/game_object.h"

namespace cw::game {

// A touch orbit around `target`, driven by the FixedTouchField's finger movement while `move` is
// set. Runs after every frame update.
class OrbitMovement : public Behaviour<OrbitMovement> {
 public:
  static constexpr std::string_view kTypeName = "OrbitMovement";

  static Ref<OrbitMovement> instance;  // the last one enabled

  bool move = false;
  Ref<Transform> target;
  float distance = 5;  // m
  float xSpeed = 120, ySpeed = 120;
  float yMinLimit = -20, yMaxLimit = 80;       // degrees
  float distanceMin = 0.5f, distanceMax = 15;  // m, kept for the scene; the orbit does not zoom
  float smoothTime = 2;                        // 1/s, share of the orbit velocity lost per second
  float xpos = 0, ypos = 0;                    // m, sideways and upwards offset of the camera in the orbit's frame
  float rotationXAxis = 0, rotationYAxis = 0;  // degrees
  float velocityX = 0, velocityY = 0;          // degrees per frame

  static float ClampAngle(float angle, float min, float max) { return game::ClampAngle(angle, min, max); }
  float GetX() const { return velocityX; }

  void OnEnable() override { instance = this; }
  void Start() override;
  void LateUpdate() override;
};

}  // namespace cw::game
