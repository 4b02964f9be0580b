/*
 * Publishes the hammer's angles, then starts one endless tween that needs no Update.
 */
#include "game/props/hammer_mover.h"

#include "game/props/prop_state.h"
#include "platform/tween/tweens.h"

namespace cw::game {

void HammerMover::Start() {
  PublishPropFields<HammerMover>(
      *this, {{"rotateZ", [](const HammerMover& p) -> InspectValue { return p.rotateZ; }},
              {"angleZ", [](const HammerMover& p) -> InspectValue { return p.transform().localEulerAngles().z; }}});
  // rotateZ is read once here, so later changes do not alter the swing. A full cycle there and
  // back takes 6 s.
  Tweens::RotateLocal(gameObject(), {0, 0, rotateZ}, kSwingSeconds, Axes::Z)
      .SetEase(Ease::InOutQuad)
      .SetLoops(-1, LoopType::PingPong);
}

}  // namespace cw::game
