#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::game {

// Builds the current car's display model at `carPosition` when its scene is created.
class PerformanceManager : public Behaviour<PerformanceManager> {
 public:
  static constexpr std::string_view kTypeName = "PerformanceManager";

  Ref<GameObject> carPosition;

  void Awake() override;
};

}  // namespace cw::game
