#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::game {

// A swinging hammer: on its first frame it starts swinging its local z angle to `rotateZ` degrees
// and back for ever, 3 s each way.
class HammerMover : public Behaviour<HammerMover> {
 public:
  static constexpr std::string_view kTypeName = "HammerMover";
  static constexpr float kSwingSeconds = 3;

  float rotateZ = 0;

  void Start() override;
};

}  // namespace cw::game
