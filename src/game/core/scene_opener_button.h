#pragma once
#include <string>
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::game {

// A button that leaves the scene through the loader for `sceneName`.
class SceneOpenerButton : public Behaviour<SceneOpenerButton> {
 public:
  static constexpr std::string_view kTypeName = "SceneOpenerButton";

  std::string sceneName;  // set in the scene, or at run time (the shop the car is parked at)

  void OnClick();

  static void BindOperations(OperationBinder<SceneOpenerButton>& b) { b.Add("OnClick", &SceneOpenerButton::OnClick); }
};

}  // namespace cw::game
