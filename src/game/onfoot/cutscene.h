#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::game {

// The story scene's dealer visit. So far only the choice the car build reads: whether the test
// drive is in the player's own model ("010") or the dealer's car ("190").
class Cutscene : public Behaviour<Cutscene> {
 public:
  static constexpr std::string_view kTypeName = "Cutscene";

  bool instantiatecar = false;
};

}  // namespace cw::game
