#pragma once
#include <cstdint>

namespace cw {

// What the player chose for the window: full screen (the desktop's resolution), V-Sync and the key
// help. The game sets it (from the profile at start, from the settings screens); the window applies
// it when it opens and whenever it changes, and F11 and F2 change it too. Headless it is only
// remembered, so scripts and tests read the choice.
class DisplaySettings {
 public:
  bool fullScreen() const { return fullScreen_; }
  bool vSync() const { return vSync_; }
  bool keyHelp() const { return keyHelp_; }
  void SetFullScreen(bool on) { Set(fullScreen_, on); }
  void SetVSync(bool on) { Set(vSync_, on); }
  void SetKeyHelp(bool shown) { Set(keyHelp_, shown); }
  // Whether a window shows the game (set by the window while it is open): a headless run shows
  // nothing, so it does not count as the player having seen the key help.
  bool onScreen() const { return onScreen_; }
  void SetOnScreen(bool on) { Set(onScreen_, on); }
  // Goes up with every change, so the window (and whoever stores the choice) sees what changed.
  uint64_t generation() const { return generation_; }

 private:
  void Set(bool& field, bool value) {
    if (field == value) return;
    field = value;
    ++generation_;
  }
  bool fullScreen_ = false;
  bool vSync_ = true;
  bool keyHelp_ = false;
  bool onScreen_ = false;
  uint64_t generation_ = 0;
};

}  // namespace cw
