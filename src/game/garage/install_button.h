#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::game {

// Marks the customisation screens' apply button.
class InstallButton : public Behaviour<InstallButton> {
 public:
  static constexpr std::string_view kTypeName = "InstallButton";
};

}  // namespace cw::game
