#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/engine_system.h"
#include "platform/core/math.h"
#include "platform/input/action_map.h"
#include "platform/input/touch.h"

namespace cw {

// This frame's device state. The window backend (or a script, or a test) fills it before the
// frame; game code and the UI read it during the frame; what only lasts one frame (key downs,
// pointer events, mouse motion, scroll) is cleared at the end of the frame.
//
// Screen positions are pixels with the origin at the bottom-left and y up.
// Key names are lower case: "a", "e", "q", "f9", "space", "escape", "up", "left shift",
// "right shift", "left ctrl", "right ctrl", "left alt", "right alt"...
// Built-in axes, unless set explicitly, follow the driving actions' bindings (actions(), by default
// driving_actions.h): "Horizontal" (steer right minus steer left: right/d minus left/a, the pad's
// stick) and "Vertical" (gas minus brake: up/w minus down/s, the pad's triggers) in -1..1, "Jump"
// (handbrake: space, pad B), "Mouse X"/"Mouse Y" (mouse motion this
// frame × mouseAxisScale), "Mouse ScrollWheel" (wheel steps this frame × scrollAxisScale).
class InputSystem : public EngineSystem {
 public:
  static constexpr int kMousePointerId = -1;  // the mouse acting as a touch
  static constexpr int kMouseButtons = 3;     // 0 left, 1 right, 2 middle

  float mouseAxisScale = 0.1f;   // axis units per pixel of mouse motion
  float scrollAxisScale = 0.1f;  // axis units per wheel step
  // While set, the backend hides the pointer and keeps it in the window (a fly-by camera).
  bool cursorLocked = false;
  // While set, the game's own on-screen controls read the keys and pads and drive the car, so the
  // platform's keyboard driving (DeviceDriving) leaves the car alone.
  bool touchControlsOwnCar = false;
  // While set, a screen takes the next key for itself (the key-binding screen waiting for one):
  // menus' key and pad navigation stands aside.
  bool captureKeys = false;

  InputSystem();
  // The driving actions and what works them (rebindable; the game stores the player's bindings).
  ActionMap& actions() { return actions_; }
  const ActionMap& actions() const { return actions_; }

  // --- Filled by the device side.
  void SetScreenSize(Vec2 pixels) { screenSize_ = pixels; }
  // Whether the game's window has the keyboard focus (always true without a window). Scenes that
  // should not run on unattended (driving) pause when it goes.
  bool windowFocused = true;
  // A pointer went down, moved or went up. Also keeps the touch list up to date.
  void PushPointer(int id, Vec2 position, TouchPhase phase);
  // Updates the touch list only, for a finger whose UI events were already delivered (a script's
  // held finger), so components reading touches see it too.
  void TrackTouch(int id, Vec2 position, TouchPhase phase);
  void SetMousePosition(Vec2 position);
  void SetMouseButton(int button, bool down);
  void AddScroll(float steps) { scroll_ += steps; }
  void SetKey(std::string_view name, bool down);
  // An explicit axis value wins over the built-in one until cleared (touch pads, gamepads, scripts).
  void SetAxis(std::string_view name, float value);
  void ClearAxis(std::string_view name);
  // A device's accelerometer (or a script) reports; `ClearAcceleration` when it goes away.
  void SetAcceleration(Vec3 g) { acceleration_ = g, hasAccelerometer_ = true; }
  void ClearAcceleration() { acceleration_ = {}, hasAccelerometer_ = false; }

  // --- Read by game code.
  Vec2 screenSize() const { return screenSize_; }
  const std::vector<Touch>& touches() const { return touches_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch* FindTouch(int id) const;
  // Pointer changes of this frame in order, for the UI.
  const std::vector<PointerInput>& pointerEvents() const { return pointerEvents_; }
  Vec2 mousePosition() const { return mousePosition_; }
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  bool GetKey(std::string_view name) const;
  bool GetKeyDown(std::string_view name) const;
  bool GetKeyUp(std::string_view name) const;
  // The keys (and pad controls) that went down this frame.
  std::vector<std::string_view> KeysDown() const;
  float GetAxis(std::string_view name) const;
  // Device acceleration in g (x right, y up, z out of the screen).
  Vec3 acceleration() const { return acceleration_; }
  // Whether anything reports the device's acceleration (a phone, a pad with a sensor, a script).
  bool hasAccelerometer() const { return hasAccelerometer_; }

  void OnEndOfFrame(Engine&) override { EndFrame(); }
  // Forgets what lasted only this frame; touches that ended are dropped, the rest turn stationary.
  void EndFrame();

 private:
  struct Key {
    std::string name;
    bool held = false, down = false, up = false;
  };
  struct Axis {
    std::string name;
    float value = 0;
  };
  const Key* FindKey(std::string_view name) const;

  Vec2 screenSize_{1920, 1080};
  std::vector<Touch> touches_;
  std::vector<PointerInput> pointerEvents_;
  Vec2 mousePosition_;
  Vec2 mouseDelta_;
  bool mouseSeen_ = false;
  bool buttons_[kMouseButtons] = {};
  bool buttonsDown_[kMouseButtons] = {};
  bool buttonsUp_[kMouseButtons] = {};
  float scroll_ = 0;
  std::vector<Key> keys_;
  std::vector<Axis> axes_;
  Vec3 acceleration_;
  bool hasAccelerometer_ = false;
  ActionMap actions_;
};

}  // namespace cw
