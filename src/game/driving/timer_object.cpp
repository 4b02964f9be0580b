/*
 * Each frame takes the elapsed time off the countdown and writes the rest to the menu's label,
 * until the step that reaches zero hides the timer and reports the failure. Inspector readers look
 * the timer up afresh on every read.
 */
#include "game/driving/timer_object.h"

#include "game/driving/challenge_rules.h"
#include "game/driving/menu_controller.h"
#include "platform/core/engine.h"
#include "platform/core/inspector.h"
#include "platform/ui/label.h"

namespace cw::game {

void TimerObject::Update() {
  auto* menu = dynamic_cast<MenuController*>(mc.Get());
  Label* label = menu ? menu->currentTimerLabel.Get() : nullptr;
  if (time > 0) {
    time -= engine().time().deltaTime;
    // Tested again after the subtraction: 0.01 s left minus a 0.02 s frame gives -0.01, which
    // falls through and is stored as 0.
    if (time > 0) {
      if (label) label->text = challenge::FormatTime(time);
      return;
    }
  }
  time = 0;
  if (label) label->text = "00:00:00";
  gameObject().SetActive(false);
  if (menu) menu->FailedEvent();
}

// While no timer exists, both values read as empty.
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
