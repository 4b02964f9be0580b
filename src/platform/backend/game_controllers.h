#pragma once
#include <vector>

union SDL_Event;
typedef struct _SDL_GameController SDL_GameController;

namespace cw {

class InputSystem;
class SdlInputMapper;

// Game controllers through SDL's game controller API, plugged in and out while running. Their
// buttons are keys of the action map's "pad …" names ("pad a", "pad up" for the d-pad…), Start is
// "escape"; the triggers and the left stick's four directions (the d-pad counting as the stick) are
// axes "pad lt", "pad rt", "pad stick left"… in 0…1, and keys held past half way. The driving
// actions' bindings turn them into gas, steering and the rest (InputSystem::actions()). A
// controller's accelerometer, when it has one, is the device tilt.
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
  bool analogSet_ = false, tilting_ = false;
};

}  // namespace cw
