#pragma once
#include <vector>

union SDL_Event;
typedef struct _SDL_GameController SDL_GameController;

namespace cw {

class InputSystem;
class SdlInputMapper;

// Game controllers through SDL's game controller API, plugged in and out while running. The first
// controller with input drives: left stick or d-pad steer ("Horizontal"), right trigger minus left
// trigger is "Vertical" (gas and brake), B handbrake ("space"), A nitro ("left shift"), Y camera
// ("c"), X headlights ("h"), the shoulders gears down and up ("q", "e"), Start pause ("escape"). A controller's
// accelerometer, when it has one, is the device tilt.
class GameControllers {
 public:
  GameControllers(InputSystem& input, SdlInputMapper& keys);
  ~GameControllers();
  GameControllers(const GameControllers&) = delete;
  GameControllers& operator=(const GameControllers&) = delete;

  bool Handle(const SDL_Event& event);  // hotplug; true when it was a controller event
  void Update();                        // once per frame, before the engine frame
  int count() const { return static_cast<int>(pads_.size()); }

  static constexpr float kStickDeadZone = 0.18f;

 private:
  struct Pad {
    SDL_GameController* controller;
    int instance;
    bool hasAccelerometer;
  };
  void Open(int deviceIndex);
  void Close(int instance);

  InputSystem* input_;
  SdlInputMapper* keys_;
  std::vector<Pad> pads_;
  bool subsystem_ = false;
  bool steering_ = false, pedals_ = false, tilting_ = false;
};

}  // namespace cw
