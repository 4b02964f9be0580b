/*
 * Awake builds the current car's menu model at the transform of carPosition; when that reference
 * is empty it logs an error and stops.
 */
#include "game/car/performance_manager.h"

#include "game/car/car_assembly.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace cw::game {

void PerformanceManager::Awake() {
  GameObject* at = carPosition.Get();
  if (!at) {
    LogError("PerformanceManager on \"{}\" has no car position; no car is shown", gameObject().name());
    return;
  }
  CarAssembly::CreateCarForMenu(engine(), at->transform(), true);
}

}  // namespace cw::game
