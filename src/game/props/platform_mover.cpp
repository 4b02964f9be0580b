/*
 * Publishes the settings, then hands the whole motion to a tween, so no per-frame code is needed
 * here.
 */
#include "game/props/platform_mover.h"

#include "game/props/prop_state.h"
#include "platform/tween/tweens.h"

namespace cw::game {

void PlatformMover::Start() {
  PublishPropFields<PlatformMover>(
      *this, {{"moveDistance", [](const PlatformMover& p) -> InspectValue { return VectorText(p.moveDistance); }},
              {"movingTime", [](const PlatformMover& p) -> InspectValue { return p.movingTime; }},
              {"localPosition",
               [](const PlatformMover& p) -> InspectValue { return VectorText(p.transform().localPosition()); }}});
  Vec3 from = transform().localPosition();
  // The end point is worked out once, from the starting position. A `movingTime` of 2 gives 3 s
  // each way.
  Tweens::MoveLocal(gameObject(), from + moveDistance, movingTime * kTimeFactor)
      .SetEase(Ease::InOutCubic)
      .SetLoops(-1, LoopType::PingPong);
}

}  // namespace cw::game
