#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw {
class Engine;
}

namespace cw::game {

// The challenge countdown: seconds left and the controller it reports to (the scene's
// MenuController).
class TimerObject : public Behaviour<TimerObject> {
 public:
  static constexpr std::string_view kTypeName = "TimerObject";

  float time = 0;     // s left
  Ref<Component> mc;  // the MenuController

  // Counts down while active and writes the controller's timer label; at zero it reports the
  // failure ("FailedEvent") once and deactivates itself.
  void Update() override;

  // "TimerObject.time" and "TimerObject.active": the scene's timer, for scripted runs.
  static void PublishState(Engine& engine);
};

}  // namespace cw::game
