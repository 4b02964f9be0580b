#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::game {

class UiManager;

// The fly-in over the grid: moves towards its target at a steady speed, starts looking at it
// when close, and on arrival hands over to the race's cameras.
class StartingGridDollyCam : public Behaviour<StartingGridDollyCam> {
 public:
  static constexpr std::string_view kTypeName = "StartingGridDollyCam";

  Ref<Transform> target;
  Ref<UiManager> camManager;
  float speed = 4;          // m/s
  float stopDistance = 3;   // m
  float lookDistance = 10;  // m
  bool lookAtTarget = false;
  Vec3 targetOffSet;

  void ResetCamera();

  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;

  static void BindOperations(OperationBinder<StartingGridDollyCam>& b) {
    b.Add("ResetCamera", &StartingGridDollyCam::ResetCamera);
  }

 private:
  Vec3 resetPosition_;
  Quat resetRotation_;
  bool poseTaken_ = false;
};

}  // namespace cw::game
