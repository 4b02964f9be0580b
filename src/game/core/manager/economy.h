#pragma once

namespace cw::game {

// Career and economy values kept between scenes.
struct EconomyValues {
  float lastWatchedRewarded = -1800;  // read only so far; game time of the last rewarded video, s; far enough back that
                                      // the first one is allowed
};

// Part of TheManager, read as TheManager::name. Each name refers into `values`, so
// TheManager::ResetAll() restores every default at once.
struct Economy {
  static inline EconomyValues values;

  static inline float& lastWatchedRewarded = values.lastWatchedRewarded;
};

}  // namespace cw::game
