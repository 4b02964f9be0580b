#pragma once
#include <string_view>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"

namespace cw::game {

// The places a restart zone puts the car back at (the nearest is chosen).
class RestartCarPositions : public Behaviour<RestartCarPositions> {
 public:
  static constexpr std::string_view kTypeName = "RestartCarPositions";

  std::vector<Ref<Transform>> restartPositions;
};

}  // namespace cw::game
