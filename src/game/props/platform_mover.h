#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::game {

// A parkour platform: on its first frame it starts sliding back and forth for ever between where it
// stands and `moveDistance` further (local space), one way taking `movingTime` × 1.5 s.
class PlatformMover : public Behaviour<PlatformMover> {
 public:
  static constexpr std::string_view kTypeName = "PlatformMover";
  static constexpr float kTimeFactor = 1.5f;

  Vec3 moveDistance;
  float movingTime = 1;

  void Start() override;
};

}  // namespace cw::game
