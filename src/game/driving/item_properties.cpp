/*
 * Removes a collectible from the scene at start-up if the store's taken key for the current
 * player, item type and item id holds 1.
 */
#include "game/driving/item_properties.h"

#include "game/core/profile_keys.h"
#include "game/core/the_manager.h"
#include "platform/core/engine.h"
#include "platform/store/key_value_store.h"

namespace cw::game {

void ItemProperties::Start() {
  KeyValueStore* store = engine().services().store;
  if (store && store->GetInt(ItemTakenKey(TheManager::currentPlayerName, itemType, itemID)) == 1) {
    gameObject().SetActive(false);
    engine().Destroy(&gameObject());
  }
}

}  // namespace cw::game
