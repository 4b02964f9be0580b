/*
 * Resets the state shared through TheManager, one `values` object per base, and reads the graphics
 * level from the profile on each call.
 */
#include "game/core/the_manager.h"

#include "game/core/profile_store.h"
#include "platform/core/engine.h"

namespace cw::game {

void TheManager::ResetAll() {
  CurrentCar::values = {};
  CarPerformance::values = {};
  BuiltCar::values = {};
  Economy::values = {};
  Session::values = {};
  DrivingState::values = {};
  SceneLinks::values = {};
}

int TheManager::currentGraphicsLevel(Engine& engine) {
  return ProfileStore(*engine.services().store).Get(keys::CurrentGraphicsLevel);
}

}  // namespace cw::game
