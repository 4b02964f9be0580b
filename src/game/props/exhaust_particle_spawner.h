#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::game {

// Puffs of exhaust: SpawnParticle places a copy of `exhaustParticle` at this object and hangs it
// under the current car's chassis — never in the garage or the shops, and not when no car is
// being driven (no chassis).
class ExhaustParticleSpawner : public Behaviour<ExhaustParticleSpawner> {
 public:
  static constexpr std::string_view kTypeName = "ExhaustParticleSpawner";

  Ref<GameObject> exhaustParticle;

  // The copy made, or null when the step was skipped.
  GameObject* SpawnParticle();

  static void BindOperations(OperationBinder<ExhaustParticleSpawner>& b) {
    b.Add("SpawnParticle", &ExhaustParticleSpawner::SpawnParticle);
  }
};

}  // namespace cw::game
