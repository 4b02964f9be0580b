#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::game {

// Marks the button that opens the look view.
class LookButton : public Behaviour<LookButton> {
 public:
  static constexpr std::string_view kTypeName = "LookButton";
};

}  // namespace cw::game
