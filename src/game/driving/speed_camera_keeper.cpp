#include "game/driving/speed_camera_keeper.h"

#include "game/core/profile_keys.h"
#include "game/core/profile_store.h"
#include "game/core/stored_keys.h"
#include "game/core/the_manager.h"
#include "game/driving/event_properties.h"
#include "platform/core/engine.h"

namespace cw::game {

// The stored count of lowerings (nothing in the game writes it yet) takes 10 km/h each.
void SpeedCameraKeeper::Start() {
  Engine& e = engine();
  auto* properties = gameObject().GetComponent<EventProperties>();
  if (!properties || !e.services().store) return;
  const KeyValueStore& store = *e.services().store;
  const int level =
      ProfileStore(*e.services().store).GetForPlayer(TheManager::currentPlayerName, keys::CurrentEventLevel);
  const int lowered =
      store.GetInt(SpeedCameraLowerSpeedKey(TheManager::currentPlayerName, level, properties->eventNo), 0);
  requiredSpeed -= 10.0f * static_cast<float>(lowered);
}

}  // namespace cw::game
