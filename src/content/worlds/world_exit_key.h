#pragma once
#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/operations.h"

namespace cw::content {

// Esc leaves the world for `sceneName` through the loading scene, and the sky turns slowly: the
// way back from a world scene until the driving HUD's pause menu takes over.
class WorldExitKey : public Behaviour<WorldExitKey> {
 public:
  static constexpr std::string_view kTypeName = "WorldExitKey";
  std::string sceneName = "MainGarage";
  float skyboxSpeed = 0.6f;  // degrees per second

  void Update() override;
  void Leave();
  static void BindOperations(OperationBinder<WorldExitKey>& b) { b.Add("Leave", &WorldExitKey::Leave); }
};

}  // namespace cw::content
