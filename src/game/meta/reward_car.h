#pragma once
#include <string_view>

namespace cw {
class KeyValueStore;
}

namespace cw::game {

// Gives the player car `carID` as a reward and stores it as the current car. Returns whether the
// car is new to the player: only then do the new-car defaults belong on it. A car already owned
// keeps the paint, parts and upgrades paid for on it.
bool GrantRewardCar(KeyValueStore& store, std::string_view carID);

}  // namespace cw::game
