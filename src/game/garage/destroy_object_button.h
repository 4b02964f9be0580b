#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::game {

// Marks a button that removes an object; its behaviour is bound in the scene.
class DestroyObjectButton : public Behaviour<DestroyObjectButton> {
 public:
  static constexpr std::string_view kTypeName = "DestroyObjectButton";
};

}  // namespace cw::game
