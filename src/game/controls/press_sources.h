#pragma once
#include "platform/core/math.h"

namespace cw::game {

// Who holds an on-screen control: a finger on it, or a device (keys, gamepad) pressing it for the
// player, or the game itself (a challenge's "GO" launching the car). The control is held while any
// holds it, so a key let go never releases a finger's press, and `level` (0…1) is how far an
// analog device (a trigger, a stick) pushes it.
struct PressSources {
  bool finger = false;
  bool device = false;
  bool game = false;
  float deviceLevel = 1;

  bool held() const { return finger || device || game; }
  // How far the control is pushed: a finger and the game push fully.
  float level() const { return finger || game ? 1.0f : device ? deviceLevel : 0.0f; }
  // A finger or a device presses or lets go (a device with how far it pushes); true when that
  // changed whether the control is held, so the control applies only a real change.
  bool Hold(bool pressing, bool byDevice, float level = 1) {
    const bool was = held();
    (byDevice ? device : finger) = pressing;
    if (byDevice) deviceLevel = Clamp(level, 0.0f, 1.0f);
    return held() != was;
  }
  // The game's own press or release; true when that changed whether the control is held.
  bool HoldForGame(bool pressing) {
    const bool was = held();
    game = pressing;
    return held() != was;
  }
};

}  // namespace cw::game
