#pragma once
#include <string>
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::game {

// The border of a locked map area: "PORT", "COUNTRYSIDE" or "BUY A CAR".
class LockedMapKeeper : public Behaviour<LockedMapKeeper> {
 public:
  static constexpr std::string_view kTypeName = "LockedMapKeeper";

  std::string mapName;
};

}  // namespace cw::game
