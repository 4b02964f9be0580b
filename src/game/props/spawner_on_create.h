#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::game {

// When created, places a copy of `spawnTemplate` (if set) at this object, as its child.
class SpawnerOnCreate : public Behaviour<SpawnerOnCreate> {
 public:
  static constexpr std::string_view kTypeName = "SpawnerOnCreate";

  Ref<GameObject> spawnTemplate;

  void Awake() override;
};

}  // namespace cw::game
