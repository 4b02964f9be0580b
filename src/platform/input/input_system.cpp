/*
 * Turns device reports into state that game code can query by id, button or name. Keys and buttons
 * carry a lasting held flag plus one-frame down and up flags; EndFrame clears the latter, so it
 * must run after the frame's readers. GetAxis prefers explicitly set values and otherwise derives
 * the driving axes from ActionMap, which calls back into GetKey and GetAxis.
 */
#include "platform/input/input_system.h"

#include <algorithm>

#include "platform/input/driving_actions.h"

namespace cw {

// The event is queued even when TrackTouch ignores an unknown id, so pointerEvents can hold
// changes that have no entry in touches.
void InputSystem::PushPointer(int id, Vec2 position, TouchPhase phase) {
  pointerEvents_.push_back({id, position, phase});
  TrackTouch(id, position, phase);
}

void InputSystem::TrackTouch(int id, Vec2 position, TouchPhase phase) {
  auto it = std::find_if(touches_.begin(), touches_.end(), [id](const Touch& t) { return t.id == id; });
  if (it == touches_.end()) {
    if (phase != TouchPhase::Began) return;  // the device lost track of its down; nothing to update
    touches_.push_back({id, position, {}, TouchPhase::Began});
    return;
  }
  // Several moves in one frame add up: 10 to 14 to 20 leaves a delta of 10. The old position is
  // needed here, so it is overwritten afterwards.
  it->delta = it->delta + (position - it->position);
  it->position = position;
  // A touch that began this frame keeps saying so until it ends.
  if (phase == TouchPhase::Moved && it->phase == TouchPhase::Began) return;
  it->phase = phase;
}

const Touch* InputSystem::FindTouch(int id) const {
  for (auto& t : touches_)
    if (t.id == id) return &t;
  return nullptr;
}

void InputSystem::SetMousePosition(Vec2 position) {
  // The first report has no earlier position to compare with, so it adds no motion.
  if (mouseSeen_) mouseDelta_ = mouseDelta_ + (position - mousePosition_);
  mouseSeen_ = true;
  mousePosition_ = position;
}

void InputSystem::SetMouseButton(int button, bool down) {
  // Repeated reports of the same state stop here, so a held button raises its down flag once. A
  // press and release within one frame leave both flags set.
  if (button < 0 || button >= kMouseButtons || buttons_[button] == down) return;
  buttons_[button] = down;
  (down ? buttonsDown_ : buttonsUp_)[button] = true;
}

bool InputSystem::GetMouseButton(int button) const { return button >= 0 && button < kMouseButtons && buttons_[button]; }
bool InputSystem::GetMouseButtonDown(int button) const {
  return button >= 0 && button < kMouseButtons && buttonsDown_[button];
}
bool InputSystem::GetMouseButtonUp(int button) const {
  return button >= 0 && button < kMouseButtons && buttonsUp_[button];
}

InputSystem::InputSystem() : actions_(DefaultDrivingActions()) {}

void InputSystem::SetKey(std::string_view name, bool down) {
  auto it = std::find_if(keys_.begin(), keys_.end(), [name](const Key& k) { return k.name == name; });
  if (it == keys_.end()) {
    // Releasing a name that was never pressed adds no entry.
    if (!down) return;
    keys_.push_back({std::string(name)});
    it = keys_.end() - 1;
  }
  if (it->held == down) return;
  it->held = down;
  (down ? it->down : it->up) = true;
}

const InputSystem::Key* InputSystem::FindKey(std::string_view name) const {
  for (auto& k : keys_)
    if (k.name == name) return &k;
  return nullptr;
}

bool InputSystem::GetKey(std::string_view name) const {
  auto* k = FindKey(name);
  return k && k->held;
}
bool InputSystem::GetKeyDown(std::string_view name) const {
  auto* k = FindKey(name);
  return k && k->down;
}
bool InputSystem::GetKeyUp(std::string_view name) const {
  auto* k = FindKey(name);
  return k && k->up;
}

void InputSystem::SetAxis(std::string_view name, float value) {
  for (auto& a : axes_)
    if (a.name == name) {
      a.value = value;
      return;
    }
  axes_.push_back({std::string(name), value});
}

void InputSystem::ClearAxis(std::string_view name) {
  std::erase_if(axes_, [name](const Axis& a) { return a.name == name; });
}

// The views point at names inside keys_, so they may dangle once SetKey adds a new key; use them
// straight away.
std::vector<std::string_view> InputSystem::KeysDown() const {
  std::vector<std::string_view> down;
  for (const Key& k : keys_)
    if (k.down) down.push_back(k.name);
  return down;
}

float InputSystem::GetAxis(std::string_view name) const {
  for (auto& a : axes_)
    if (a.name == name) return a.value;
  namespace a = driving_actions;
  // Opposite controls cancel: right at 1 and left at 0.25 give 0.75. Level may call GetAxis again,
  // but with a pad control's name, so the recursion ends there.
  if (name == "Horizontal") return actions_.Level(*this, a::kSteerRight) - actions_.Level(*this, a::kSteerLeft);
  if (name == "Vertical") return actions_.Level(*this, a::kGas) - actions_.Level(*this, a::kBrake);
  if (name == "Jump") return actions_.Level(*this, a::kHandbrake);
  if (name == "Mouse X") return mouseDelta_.x * mouseAxisScale;
  if (name == "Mouse Y") return mouseDelta_.y * mouseAxisScale;
  if (name == "Mouse ScrollWheel") return scroll_ * scrollAxisScale;
  return 0;
}

void InputSystem::EndFrame() {
  pointerEvents_.clear();
  // Ended touches must go before the loop below, which would otherwise turn them stationary and
  // keep them in the list.
  std::erase_if(touches_,
                [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (auto& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.delta = {};
  }
  for (auto& k : keys_) k.down = k.up = false;
  for (int b = 0; b < kMouseButtons; ++b) buttonsDown_[b] = buttonsUp_[b] = false;
  mouseDelta_ = {};
  scroll_ = 0;
}

}  // namespace cw
