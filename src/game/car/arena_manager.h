#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::game {

// Builds the player's drivable car at `carPosition` when its scene is created, at normal speed.
class ArenaManager : public Behaviour<ArenaManager> {
 public:
  static constexpr std::string_view kTypeName = "ArenaManager";

  Ref<GameObject> carPosition;

  void Awake() override;
};

}  // namespace cw::game
