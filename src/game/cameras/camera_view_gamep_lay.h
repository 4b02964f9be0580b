#pragma once
#include <string_view>
#include <vector>

#include "game/cameras/orbit_math.h"
#include "game/cameras/touch_pad.h"
#include "platform/core/game_object.h"

namespace cw::game {

// The garage's view camera: glides to the preset view point it is sent to, and while its touch
// pad is held orbits `Orbittarget` instead, pulled in where a collider stands between the centre
// and the camera. Runs after every frame update so it sees the frame's final poses.
class CameraViewGamepLay : public Behaviour<CameraViewGamepLay> {
 public:
  static constexpr std::string_view kTypeName = "CameraViewGamepLay";
  static constexpr int kStartView = 3;

  static Ref<CameraViewGamepLay> _instance;  // the first one that ran

  std::vector<Ref<Transform>> Target;  // preset view points; index 3 is the starting view
  int currentTransitionNumber = 0;
  float transitionSpeed = 2;  // 1/s, share of the way to the view per second
  Ref<Transform> Orbittarget;
  Ref<TouchPad> touchPad;
  float distance = 1.5f;                   // m
  float distanceMin = 1, distanceMax = 5;  // m
  float xSpeed = 1, ySpeed = 1;
  float yMinLimit = -20, yMaxLimit = 80;  // degrees
  float RotationSpeed = 5;                // 1/s, share of the way to the orbit position per second
  float smoothTime = 2;                   // 1/s, share of the orbit velocity lost per second

  static float ClampAngle(float angle, float min, float max) { return game::ClampAngle(angle, min, max); }

  // Glides to the view point Target[i].
  void MoveToTarget(int i);

  Transform* currentView() const { return currentView_.Get(); }
  float rotationXAxis() const { return rotationXAxis_; }
  float rotationYAxis() const { return rotationYAxis_; }

  void Start() override;
  void LateUpdate() override;

  static void BindOperations(OperationBinder<CameraViewGamepLay>& b) {
    b.Add("MoveToTarget", &CameraViewGamepLay::MoveToTarget);
  }

 private:
  void Orbit(float dt);
  void Glide(float dt);
  void TakeAnglesFromCamera();

  Ref<Transform> currentView_;
  float rotationXAxis_ = 0, rotationYAxis_ = 0;  // degrees
  float velocityX_ = 0, velocityY_ = 0;          // degrees per frame
};

}  // namespace cw::game
