#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::game {

// A free-flying camera: the mouse looks around, "Vertical"/"Horizontal" fly forward and sideways
// (Shift fast, Control slow), E climbs and Q sinks. The mouse cursor is locked from its first
// frame until it is switched off.
class Camera_Flyby : public Behaviour<Camera_Flyby> {
 public:
  static constexpr std::string_view kTypeName = "Camera_Flyby";

  float cameraSensitivity = 400;  // degrees per second per mouse axis unit
  float climbSpeed = 100;         // m/s
  float normalMoveSpeed = 100;    // m/s
  float slowMoveFactor = 0.25f;
  float fastMoveFactor = 4;

  float yaw() const { return yaw_; }
  float pitch() const { return pitch_; }

  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void LockCursor(bool locked);

  float yaw_ = 0, pitch_ = 0;  // degrees
  bool started_ = false;
};

}  // namespace cw::game
