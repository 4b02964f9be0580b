/*
 * Requests the delayed removal once, as the object wakes.
 */
#include "game/props/timed_destroyer_multiple.h"

#include "platform/core/engine.h"

namespace cw::game {

void TimedDestroyerMultiple::Awake() { engine().Destroy(&gameObject(), time); }

}  // namespace cw::game
