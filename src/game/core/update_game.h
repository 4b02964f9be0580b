#pragma once
#include "platform/store/key_value_store.h"

namespace cw::game {

// One-off repairs of profiles written by older builds.
class UpdateGame {
 public:
  // Copies per-car values kept under the old per-car keys (car ID + car number) to per-player,
  // per-car keys, for every player and car listed in the profile. Nothing calls it in normal play.
  static void UpdateCareerCurrentCarBug(KeyValueStore& store);
};

}  // namespace cw::game
