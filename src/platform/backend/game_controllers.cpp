/*
 * Merges all open controllers into one set of keys and axes, so several pads act as one. Handle
 * must see SDL's added and removed events, since they alone fill and empty pads_; Update then
 * polls each pad and writes the combined state to the key mapper and the input system. analogSet_
 * and tilting_ record what was written there, so that it can be cleared when the controls come to
 * rest or the last pad goes.
 */
#include "platform/backend/game_controllers.h"

#include <SDL.h>

#include <algorithm>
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
// The buttons as the action map names them ("pad …"); Start is the Esc key of every screen.
constexpr ButtonKey kButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, "pad a"},
    {SDL_CONTROLLER_BUTTON_B, "pad b"},
    {SDL_CONTROLLER_BUTTON_X, "pad x"},
    {SDL_CONTROLLER_BUTTON_Y, "pad y"},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "pad lb"},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "pad rb"},
    {SDL_CONTROLLER_BUTTON_BACK, "pad back"},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, "pad up"},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "pad down"},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "pad left"},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "pad right"},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, "pad left stick"},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, "pad right stick"},
    {SDL_CONTROLLER_BUTTON_START, "escape"},
};
// Analog controls, 0…1: axes of these names, and keys held past half way.
enum Analog { kLt, kRt, kStickLeft, kStickRight, kStickUp, kStickDown, kAnalogCount };
// Indexed by Analog, as are the values built in Update, so the three must keep the same order.
constexpr const char* kAnalogNames[kAnalogCount] = {"pad lt",          "pad rt",       "pad stick left",
                                                    "pad stick right", "pad stick up", "pad stick down"};

float AxisValue(SDL_GameController* c, SDL_GameControllerAxis axis) {
  return static_cast<float>(SDL_GameControllerGetAxis(c, axis)) / 32767.0f;
}

// Rescales what lies beyond the zone so output starts at 0 at its edge instead of jumping. With a
// zone of 0.18, an input of 0.59 gives 0.41 / 0.82 = 0.5, and the sign is kept. The cap also
// covers SDL's lowest axis value, -32768, which divides to slightly beyond -1.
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

// Controllers are closed while the subsystem is still up, and it is quit only if its start
// succeeded, because SDL counts these starts.
GameControllers::~GameControllers() {
  for (auto& p : pads_) SDL_GameControllerClose(p.controller);
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR);
}

// For an added device `which` is a device index, for a removed one it is an instance id; the two
// are not interchangeable. Other controller events are only reported as handled, since Update
// reads the state itself.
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
  // SDL leaves sensors off until asked, so a pad counts as a tilt source only if switching its
  // accelerometer on worked.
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
    // While another pad remains, the next Update rebuilds keys and axes from it, so nothing is
    // released here.
    if (pads_.empty()) {
      // Let go of everything the controller held so the car does not keep driving.
      for (auto& b : kButtons) keys_->SetKey(b.key, SdlInputMapper::Source::Controller, false);
      for (const char* name : kAnalogNames) {
        keys_->SetKey(name, SdlInputMapper::Source::Controller, false);
        input_->ClearAxis(name);
      }
      analogSet_ = false;
      if (tilting_) input_->ClearAcceleration();
      tilting_ = false;
    }
    return;
  }
}

void GameControllers::Update() {
  float analog[kAnalogCount] = {};
  bool buttons[std::size(kButtons)] = {};
  const Pad* tilt = nullptr;
  for (auto& p : pads_) {
    float x = DeadZone(AxisValue(p.controller, SDL_CONTROLLER_AXIS_LEFTX), kStickDeadZone);
    // SDL's vertical axis grows downwards, hence the minus.
    float y = -DeadZone(AxisValue(p.controller, SDL_CONTROLLER_AXIS_LEFTY), kStickDeadZone);  // up +
    // The d-pad counts as the stick too (steering by d-pad, as far as it goes: all the way).
    if (SDL_GameControllerGetButton(p.controller, SDL_CONTROLLER_BUTTON_DPAD_LEFT)) x = -1;
    // Tested after left, so right wins if both are down.
    if (SDL_GameControllerGetButton(p.controller, SDL_CONTROLLER_BUTTON_DPAD_RIGHT)) x = 1;
    const float values[kAnalogCount] = {DeadZone(AxisValue(p.controller, SDL_CONTROLLER_AXIS_TRIGGERLEFT), 0.05f),
                                        DeadZone(AxisValue(p.controller, SDL_CONTROLLER_AXIS_TRIGGERRIGHT), 0.05f),
                                        std::fmax(-x, 0.0f),
                                        std::fmax(x, 0.0f),
                                        std::fmax(y, 0.0f),
                                        std::fmax(-y, 0.0f)};
    // The strongest value across pads wins, so an idle pad cannot cancel one in use.
    for (int a = 0; a < kAnalogCount; ++a) analog[a] = std::fmax(analog[a], values[a]);
    for (size_t b = 0; b < std::size(kButtons); ++b)
      buttons[b] = buttons[b] || SDL_GameControllerGetButton(p.controller, kButtons[b].button);
    if (!tilt && p.hasAccelerometer) tilt = &p;
  }
  // An idle controller leaves its axes unset, so nothing of it shows in the input system.
  const bool active = std::any_of(std::begin(analog), std::end(analog), [](float v) { return v > 0; });
  // One deflected control makes all six axes written, the resting ones as 0. When all are at rest
  // they are cleared once, on the change from active. Keys are written either way, which releases
  // them. The half-way test applies after the dead zone, so the stick needs a raw deflection of
  // about 0.59, not 0.5.
  for (int a = 0; a < kAnalogCount; ++a) {
    if (active)
      input_->SetAxis(kAnalogNames[a], analog[a]);
    else if (analogSet_)
      input_->ClearAxis(kAnalogNames[a]);
    keys_->SetKey(kAnalogNames[a], SdlInputMapper::Source::Controller, analog[a] > 0.5f);
  }
  analogSet_ = active;
  for (size_t b = 0; b < std::size(kButtons); ++b)
    keys_->SetKey(kButtons[b].key, SdlInputMapper::Source::Controller, buttons[b]);
  // Only the first pad with an accelerometer is used, and a failed read leaves the previous
  // acceleration in place. SDL reports m/s², which the division turns into multiples of gravity.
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
