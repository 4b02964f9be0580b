#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::game {

// Marks a stunt level button of the drive choice.
class LevelSelection : public Behaviour<LevelSelection> {
 public:
  static constexpr std::string_view kTypeName = "LevelSelection";
};

}  // namespace cw::game
