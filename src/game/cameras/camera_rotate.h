#pragma once
#include <string_view>

#include "game/cameras/orbit_math.h"
#include "platform/core/game_object.h"

namespace cw::game {

// A mouse orbit around `targetObject`: the left button turns, the wheel (or the middle button
// with left Alt and left Control) zooms, and after `rotateOnOff` of idleness it starts a slow
// spin that eases in. Its rates are per frame, not scaled by frame time. Runs after every frame
// update.
class CameraRotate : public Behaviour<CameraRotate> {
 public:
  static constexpr std::string_view kTypeName = "CameraRotate";
  static constexpr float kStep = 0.02f;  // the per-frame factor every rate is multiplied by

  Ref<Transform> targetObject;  // created as "Cam Target" in front of the camera when missing
  Vec3 targetOffset;
  float averageDistance = 5, maxDistance = 20, minDistance = 0.6f;  // m
  float xSpeed = 200, ySpeed = 200;
  int yMinLimit = -80, yMaxLimit = 80;  // degrees
  int zoomSpeed = 40;
  float zoomDampening = 5;
  // Idle frames × 0.02 before the spin starts; 0 or less: never spin.
  float rotateOnOff = 1;

  static float ClampAngle(float angle, float min, float max) { return game::ClampAngle(angle, min, max); }

  float xDeg() const { return xDeg_; }
  float yDeg() const { return yDeg_; }
  float idleSmooth() const { return idleSmooth_; }
  float currentDistance() const { return currentDistance_; }
  float desiredDistance() const { return desiredDistance_; }

  void OnEnable() override { Init(); }
  void Start() override { Init(); }
  void LateUpdate() override;

 private:
  void Init();
  void Turn(float factor);

  float xDeg_ = 0, yDeg_ = 0;                        // degrees
  float currentDistance_ = 0, desiredDistance_ = 0;  // m
  Quat currentRotation_, desiredRotation_, rotation_;
  Vec3 position_;
  float idleTimer_ = 0, idleSmooth_ = 0;
};

}  // namespace cw::game
