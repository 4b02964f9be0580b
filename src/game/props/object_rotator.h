#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::game {

// Turning icons and signs, after every frame update. About its own axes (`local`) it turns on real
// time, so it keeps turning while the game is paused; about the world axes it turns on game time
// unless `useUnscaledTime`.
class ObjectRotator : public Behaviour<ObjectRotator> {
 public:
  static constexpr std::string_view kTypeName = "ObjectRotator";

  float rot_speed_x = 0;  // degrees per second
  float rot_speed_y = 0;
  float rot_speed_z = 0;
  bool local = false;
  bool useUnscaledTime = false;

  void Start() override;
  void LateUpdate() override;
};

}  // namespace cw::game
