#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::game {

class CarEngine;

// The player's race car: each physics step the "Horizontal", "Vertical" and "Jump" axes
// (keyboard, game controller or a script) become the drivetrain's input.
class CarControl : public Behaviour<CarControl> {
 public:
  static constexpr std::string_view kTypeName = "CarControl";

  Ref<CarEngine> car;

  void Awake() override;
  void FixedUpdate() override;
};

}  // namespace cw::game
