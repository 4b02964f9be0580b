/*
 * Loads the named sign and places it as a child at the entrance's own position and rotation.
 */
#include "game/driving/shop_icon_spawner.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace cw::game {

void ShopIconSpawner::Start() {
  // An icon already set is kept, and an empty name means no sign.
  if (icon || iconNameToSpawn.empty()) return;
  std::string path = std::string(kIconFolder) + iconNameToSpawn;
  GameObject* original = engine().resources().Load(path);
  if (!original) {
    LogWarning("ShopIconSpawner on \"{}\": no icon \"{}\"", gameObject().name(), path);
    return;
  }
  icon = gameObject().scene()->Instantiate(*original, transform().position(), transform().rotation(), &transform());
}

}  // namespace cw::game
