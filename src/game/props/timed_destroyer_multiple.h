#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::game {

// The same rule as TimedDestroyer, for effects made of several parts (the whole object goes).
class TimedDestroyerMultiple : public Behaviour<TimedDestroyerMultiple> {
 public:
  static constexpr std::string_view kTypeName = "TimedDestroyerMultiple";

  float time = 3;  // s

  void Awake() override;
};

}  // namespace cw::game
