#pragma once
#include <cstdint>

#include "platform/ui/pointer_handler.h"

namespace cw {

class GameObject;

// The object an event of `mask` goes to: the nearest, from `hit` up to its canvas, with a handler
// for it; null if none.
GameObject* HandlerObjectFor(GameObject* hit, uint8_t mask);

// Whether `object` has a handler of `mask` that would take a starting event now (enabled, shown,
// interactable, not locked by an AlphaGroup).
bool HasLiveHandler(const GameObject& object, uint8_t mask);

}  // namespace cw
