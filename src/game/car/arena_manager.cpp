/*
 * Sets the time scale back to 1, even when no car can be built, then has CarAssembly build the
 * drivable car at the given position.
 */
#include "game/car/arena_manager.h"

#include "game/car/car_assembly.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace cw::game {

void ArenaManager::Awake() {
  engine().time().timeScale = 1;
  GameObject* at = carPosition.Get();
  if (!at) {
    LogError("ArenaManager on \"{}\" has no car position; no car is built", gameObject().name());
    return;
  }
  CarAssembly::CreateCarForGamePlay(engine(), at->transform());
}

}  // namespace cw::game
