#include "platform/backend/game_controllers.h"

#include <SDL.h>

#include <cmath>

#include "platform/backend/sdl_input_mapper.h"
#include "platform/core/log.h"
#include "platform/input/input_system.h"

namespace cw {

namespace {
struct ButtonKey {
  SDL_GameControllerButton button;
  const char* key;
};
constexpr ButtonKey kButtons[] = {
    {SDL_CONTROLLER_BUTTON_B, "space"},
    {SDL_CONTROLLER_BUTTON_A, "left shift"},
    {SDL_CONTROLLER_BUTTON_Y, "c"},
    {SDL_CONTROLLER_BUTTON_START, "escape"},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "q"},   // gear down
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "e"},  // gear up
    {SDL_CONTROLLER_BUTTON_X, "h"},              // headlights
};

float AxisValue(SDL_GameController* c, SDL_GameControllerAxis axis) {
  return static_cast<float>(SDL_GameControllerGetAxis(c, axis)) / 32767.0f;
}

float DeadZone(float v, float zone) {
  float a = std::fabs(v);
  if (a < zone) return 0;
  return std::copysign(std::fmin((a - zone) / (1 - zone), 1.0f), v);
}
}  // namespace

GameControllers::GameControllers(InputSystem& input, SdlInputMapper& keys) : input_(&input), keys_(&keys) {
  subsystem_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR) == 0;
  if (!subsystem_) {
    LogWarning("game controllers are not available: {}", SDL_GetError());
    return;
  }
  // Devices present at start-up also arrive as "added" events, so opening waits for those.
}

GameControllers::~GameControllers() {
  for (auto& p : pads_) SDL_GameControllerClose(p.controller);
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR);
}

bool GameControllers::Handle(const SDL_Event& e) {
  if (e.type == SDL_CONTROLLERDEVICEADDED) {
    Open(e.cdevice.which);
    return true;
  }
  if (e.type == SDL_CONTROLLERDEVICEREMOVED) {
    Close(e.cdevice.which);
    return true;
  }
  return e.type >= SDL_CONTROLLERAXISMOTION && e.type <= SDL_CONTROLLERSENSORUPDATE;
}

void GameControllers::Open(int deviceIndex) {
  SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
  if (!c) {
    LogWarning("controller {} could not be opened: {}", deviceIndex, SDL_GetError());
    return;
  }
  int instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
  for (auto& p : pads_)
    if (p.instance == instance) {
      SDL_GameControllerClose(c);  // already open; SDL counts opens
      return;
    }
  bool accel = SDL_GameControllerHasSensor(c, SDL_SENSOR_ACCEL) &&
               SDL_GameControllerSetSensorEnabled(c, SDL_SENSOR_ACCEL, SDL_TRUE) == 0;
  pads_.push_back({c, instance, accel});
  LogInfo("controller connected: {}{}", SDL_GameControllerName(c) ? SDL_GameControllerName(c) : "(unnamed)",
          accel ? " (tilt from its accelerometer)" : "");
}

void GameControllers::Close(int instance) {
  for (size_t i = 0; i < pads_.size(); ++i) {
    if (pads_[i].instance != instance) continue;
    SDL_GameControllerClose(pads_[i].controller);
    pads_.erase(pads_.begin() + static_cast<long>(i));
    LogInfo("controller disconnected");
    if (pads_.empty()) {
      // Let go of everything the controller held so the car does not keep driving.
      for (auto& b : kButtons) keys_->SetKey(b.key, SdlInputMapper::Source::Controller, false);
      if (steering_) input_->ClearAxis("Horizontal");
      if (pedals_) input_->ClearAxis("Vertical");
      steering_ = pedals_ = false;
      if (tilting_) input_->ClearAcceleration();
      tilting_ = false;
    }
    return;
  }
}

void GameControllers::Update() {
  float steer = 0, pedals = 0;
  bool buttons[std::size(kButtons)] = {};
  const Pad* tilt = nullptr;
  for (auto& p : pads_) {
    float s = DeadZone(AxisValue(p.controller, SDL_CONTROLLER_AXIS_LEFTX), kStickDeadZone);
    if (SDL_GameControllerGetButton(p.controller, SDL_CONTROLLER_BUTTON_DPAD_LEFT)) s = -1;
    if (SDL_GameControllerGetButton(p.controller, SDL_CONTROLLER_BUTTON_DPAD_RIGHT)) s = 1;
    float v = AxisValue(p.controller, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) -
              AxisValue(p.controller, SDL_CONTROLLER_AXIS_TRIGGERLEFT);
    v = DeadZone(v, 0.05f);
    if (steer == 0) steer = s;
    if (pedals == 0) pedals = v;
    for (size_t b = 0; b < std::size(kButtons); ++b)
      buttons[b] = buttons[b] || SDL_GameControllerGetButton(p.controller, kButtons[b].button);
    if (!tilt && p.hasAccelerometer) tilt = &p;
  }
  // An idle controller leaves the axes to the keyboard.
  if (steer != 0) {
    input_->SetAxis("Horizontal", steer);
    steering_ = true;
  } else if (steering_) {
    input_->ClearAxis("Horizontal");
    steering_ = false;
  }
  if (pedals != 0) {
    input_->SetAxis("Vertical", pedals);
    pedals_ = true;
  } else if (pedals_) {
    input_->ClearAxis("Vertical");
    pedals_ = false;
  }
  for (size_t b = 0; b < std::size(kButtons); ++b)
    keys_->SetKey(kButtons[b].key, SdlInputMapper::Source::Controller, buttons[b]);
  if (tilt) {
    float data[3] = {};
    if (SDL_GameControllerGetSensorData(tilt->controller, SDL_SENSOR_ACCEL, data, 3) == 0) {
      input_->SetAcceleration(
          {data[0] / SDL_STANDARD_GRAVITY, data[1] / SDL_STANDARD_GRAVITY, data[2] / SDL_STANDARD_GRAVITY});
      tilting_ = true;
    }
  }
}

}  // namespace cw
