/*
 * Makes an exhaust copy on request, placed at this object but parented to the current car's
 * chassis.
 */
#include "game/props/exhaust_particle_spawner.h"

#include "game/core/the_manager.h"
#include "platform/core/engine.h"
#include "platform/core/transform.h"
#include "platform/vehicle/vehicle_controller.h"

namespace cw::game {

GameObject* ExhaustParticleSpawner::SpawnParticle() {
  std::string scene = engine().activeSceneName();
  if (scene == "TuningShop" || scene == "CarShop" || scene == "MainGarage") return nullptr;
  GameObject* original = exhaustParticle.Get();
  VehicleController* car = TheManager::vehicleController.Get();
  GameObject* chassis = car ? car->chassis.Get() : nullptr;
  // A missing template, car or chassis ends the call with null, so callers must check the result.
  if (!original || !chassis) return nullptr;
  // This class keeps no reference to the copy; only the caller receives it.
  return engine().Instantiate(*original, transform().position(), transform().rotation(), &chassis->transform());
}

}  // namespace cw::game
