#include "game/driving/timer_object.h"

#include "platform/core/engine.h"
#include "platform/core/inspector.h"

namespace cw::game {

void TimerObject::PublishState(Engine& engine) {
  // The timer is made once per challenge and kept (hidden when done); a lookup finds it.
  auto find = [&engine]() -> TimerObject* {
    Scene* scene = engine.activeScene();
    return scene ? scene->FindObjectOfType<TimerObject>(true) : nullptr;
  };
  engine.inspector().Publish("TimerObject.time", [find]() -> InspectValue {
    TimerObject* t = find();
    return t ? InspectValue(t->time) : InspectValue{};
  });
  engine.inspector().Publish("TimerObject.active", [find]() -> InspectValue {
    TimerObject* t = find();
    return t ? InspectValue(t->gameObject().activeSelf()) : InspectValue{};
  });
}

}  // namespace cw::game
