#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw {
class Engine;
}

namespace cw::game {

// The challenge countdown: seconds left and the controller it reports to (the scene's
// MenuController). The challenge logic runs it.
class TimerObject : public Behaviour<TimerObject> {
 public:
  static constexpr std::string_view kTypeName = "TimerObject";

  float time = 0;     // s left
  Ref<Component> mc;  // the MenuController

  // "TimerObject.time" and "TimerObject.active": the scene's timer, for scripted runs.
  static void PublishState(Engine& engine);
};

}  // namespace cw::game
