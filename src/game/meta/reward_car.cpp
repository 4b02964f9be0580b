/*
 * Records a car as owned, makes it the current one, and reports whether this was its first grant.
 */
#include "game/meta/reward_car.h"

#include "game/core/profile_keys.h"
#include "game/core/profile_store.h"

namespace cw::game {

bool GrantRewardCar(KeyValueStore& store, std::string_view carID) {
  const std::string owned = CarOwnedKey(carID);
  // Read before the write below, which would make a repeat grant look the same as a first one.
  const bool isNew = store.GetInt(owned, 0) != 1;
  store.SetInt(owned, 1);
  ProfileStore(store).Set(keys::CurrentCarID, carID);
  return isNew;
}

}  // namespace cw::game
