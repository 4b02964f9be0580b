#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::game {

// A button that quits the game.
class QuitGameButton : public Behaviour<QuitGameButton> {
 public:
  static constexpr std::string_view kTypeName = "QuitGameButton";

  void OnClick();

  static void BindOperations(OperationBinder<QuitGameButton>& b) { b.Add("OnClick", &QuitGameButton::OnClick); }
};

}  // namespace cw::game
