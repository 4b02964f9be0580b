/*
 * Turns the car's entry into a trigger volume into a named message to another scene object, looked
 * up at that moment.
 */
#include "game/driving/trigger_binding.h"

#include "game/core/the_manager.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"

namespace cw::game {

void TriggerBinding::OnTriggerEnter(GameObject& other) {
  // Other objects are ignored, and so is a binding with an empty operation.
  if (&other != TheManager::carObject.Get() || operation.empty()) return;
  Scene* scene = gameObject().scene();
  GameObject* target = scene ? scene->Find(receiver) : nullptr;
  if (!target) {
    LogWarning("TriggerBinding on \"{}\": no \"{}\" to run {}", gameObject().name(), receiver, operation);
    return;
  }
  target->SendMessage(operation, OpArg(&gameObject()));
}

}  // namespace cw::game
