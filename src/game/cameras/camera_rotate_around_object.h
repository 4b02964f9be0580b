#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::game {

// The garage's drag orbit: turns its object (the orbit pivot) by dragging a finger on the orbit
// button, with the pitch kept between 2.9 degrees up and 49.9 down. Touch points are in the UI's
// world units; the drag factors 30 and 50 assume them.
class CameraRotateAroundObject : public Behaviour<CameraRotateAroundObject> {
 public:
  static constexpr std::string_view kTypeName = "CameraRotateAroundObject";
  static constexpr float kUpperPitchStop = 357.1f;  // degrees, read back in 0..360
  static constexpr float kLowerPitchStop = 49.9f;   // degrees
  static constexpr float kPitchPerUnit = 30.0f;     // degrees per UI world unit of vertical drag
  static constexpr float kYawPerUnit = 50.0f;       // degrees per UI world unit of horizontal drag
  static constexpr float kEase = 0.1f;              // share of the way to the goal per frame

  float xStarted = 0, yStarted = 0;
  float xCurrent = 0, yCurrent = 0;
  float xDifference = 0, yDifference = 0;
  float xStartedPivot = 0, yStartedPivot = 0;  // degrees
  bool touched = false;
  // The orbit works only while one of these is active in the scene.
  Ref<GameObject> b, bi;
  // Set when a garage screen takes the camera; the orbit stays frozen until the next press.
  bool reset = false;

  // Where the finger holding the orbit button is now (UI world units, x and y).
  void SetTouchPosition(float x, float y) {
    touchX_ = x;
    touchY_ = y;
  }
  // Begins (true) or ends (false) a drag at the last touch position.
  void Press(bool pressing);

  void Update() override;

 private:
  void ApplyPitchBand();

  float xStop_ = 0;  // degrees
  Vec3 rotateTo_;    // degrees, the goal's Euler angles
  float touchX_ = 0, touchY_ = 0;
};

}  // namespace cw::game
