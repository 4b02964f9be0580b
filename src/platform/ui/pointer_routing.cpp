/*
 * Splits routing in two: one function finds the object that owns an event, the other tells whether
 * that object can take it now. The search ignores enabled state, so a disabled handler still
 * claims the event.
 */
#include "platform/ui/pointer_routing.h"

#include "platform/core/game_object.h"
#include "platform/ui/alpha_group.h"
#include "platform/ui/canvas.h"

namespace cw {

GameObject* HandlerObjectFor(GameObject* hit, uint8_t mask) {
  for (GameObject* o = hit; o; o = o->parentObject()) {
    for (auto& c : o->components())
      if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && (h->HandledPointerEvents() & mask)) return o;
    // Tested after the components, so a handler on the canvas object itself is still found.
    if (o->GetComponent<Canvas>()) break;
  }
  return nullptr;
}

bool HasLiveHandler(const GameObject& object, uint8_t mask) {
  if (!object.activeInHierarchy() || !AlphaGroup::AllowsInteraction(object)) return false;
  for (auto& c : object.components())
    if (auto* h = dynamic_cast<const PointerHandler*>(c.get());
        h && (h->HandledPointerEvents() & mask) && c->IsActiveAndEnabled() && h->IsInteractable())
      return true;
  return false;
}

}  // namespace cw
