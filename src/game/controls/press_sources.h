#pragma once

namespace cw::game {

// Who holds an on-screen control: a finger on it, or a device (keys, gamepad) pressing it for the
// player. The control is held while either holds it, so a key let go never releases a finger's
// press, and `level` (0…1) is how far an analog device (a trigger, a stick) pushes it.
struct PressSources {
  bool finger = false;
  bool device = false;
  float deviceLevel = 1;

  bool held() const { return finger || device; }
  // How far the control is pushed: a finger pushes fully.
  float level() const { return finger ? 1.0f : device ? deviceLevel : 0.0f; }
};

}  // namespace cw::game
