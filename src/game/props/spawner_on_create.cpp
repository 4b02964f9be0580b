/*
 * Makes one copy in Awake, using this object's transform for both the pose and the parent.
 */
#include "game/props/spawner_on_create.h"

#include "platform/core/engine.h"
#include "platform/core/transform.h"

namespace cw::game {

void SpawnerOnCreate::Awake() {
  GameObject* original = spawnTemplate.Get();
  if (!original) return;
  engine().Instantiate(*original, transform().position(), transform().rotation(), &transform());
}

}  // namespace cw::game
