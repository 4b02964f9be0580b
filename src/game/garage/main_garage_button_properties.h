#pragma once
#include <string>
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::game {

// Names a garage button for the scene (which screen or step it opens).
class MainGarageButtonProperties : public Behaviour<MainGarageButtonProperties> {
 public:
  static constexpr std::string_view kTypeName = "MainGarageButtonProperties";
  std::string buttonName;
};

}  // namespace cw::game
