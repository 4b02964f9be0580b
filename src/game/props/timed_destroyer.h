#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::game {

// Removes its object `time` seconds of game time after it is created (one-shot effects, debris);
// the wait stops while the game is paused.
class TimedDestroyer : public Behaviour<TimedDestroyer> {
 public:
  static constexpr std::string_view kTypeName = "TimedDestroyer";

  float time = 3;  // s

  void Awake() override;
};

}  // namespace cw::game
