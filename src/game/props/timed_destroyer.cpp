/*
 * Hands the delay to the engine in Awake, so no countdown runs here.
 */
#include "game/props/timed_destroyer.h"

#include "platform/core/engine.h"

namespace cw::game {

void TimedDestroyer::Awake() { engine().Destroy(&gameObject(), time); }

}  // namespace cw::game
