#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::game {

// One of the two steering arrows of the touch controls.
class ArrowsControlButton : public Behaviour<ArrowsControlButton> {
 public:
  static constexpr std::string_view kTypeName = "ArrowsControlButton";

  float gravity = 5;  // 1/s a released arrow's input falls
  bool right = false;
  bool left = false;
  bool rpressing = false;
  bool lpressing = false;

  static inline float sensitivity = 0;  // 1/s a held arrow's input rises; set by the driving scene
  static inline float rightInput = 0;   // 0…1
  static inline float leftInput = 0;    // 0…1
};

}  // namespace cw::game
