/*
 * Keeps a table of actions and the key and pad names that work them. Definitions and current
 * controls are parallel vectors, so the index found from an id serves both. Level and Down look
 * the bound names up in the InputSystem they are given, so no device state is stored here.
 */
#include "platform/input/action_map.h"

#include <algorithm>
#include <cmath>

#include "platform/input/input_system.h"

namespace cw {

namespace {
constexpr size_t kMaxKeyNameBytes = 24;
constexpr std::string_view kReservedKeys[] = {"escape", "f1", "f2", "f9", "f11"};
// The largest size_t, which no real index reaches, marks an unknown id.
constexpr size_t kNone = ~size_t{0};
}  // namespace

bool IsPadControl(std::string_view control) {
  return std::find(std::begin(kPadControls), std::end(kPadControls), control) != std::end(kPadControls);
}

bool IsAnalogPadControl(std::string_view control) {
  // The prefix takes in "pad stick up" but not "pad left stick", which is read as a plain held
  // key.
  return control == "pad lt" || control == "pad rt" || control.starts_with("pad stick ");
}

bool IsReservedKey(std::string_view key) {
  return std::find(std::begin(kReservedKeys), std::end(kReservedKeys), key) != std::end(kReservedKeys);
}

bool IsBindable(BindingSlot slot, std::string_view control) {
  if (control.empty()) return true;
  if (slot == BindingSlot::Pad) return IsPadControl(control);
  if (control.size() > kMaxKeyNameBytes || control.starts_with("pad ") || IsReservedKey(control)) return false;
  return std::all_of(control.begin(), control.end(), [](char c) {
    return c >= ' ' && c <= '~' && !(c >= 'A' && c <= 'Z');  // the input system's names are lower case
  });
}

ActionMap::ActionMap(std::vector<ActionDefinition> actions) : definitions_(std::move(actions)) {
  ResetToDefaults();
  // ResetToDefaults counts as a change, so the count is put back for a new map to start at 0.
  generation_ = 0;
}

size_t ActionMap::Index(std::string_view id) const {
  for (size_t i = 0; i < definitions_.size(); ++i)
    if (definitions_[i].id == id) return i;
  return kNone;
}

const ActionDefinition* ActionMap::Definition(std::string_view id) const {
  const size_t i = Index(id);
  return i == kNone ? nullptr : &definitions_[i];
}

const ActionControls* ActionMap::Controls(std::string_view id) const {
  const size_t i = Index(id);
  return i == kNone ? nullptr : &controls_[i];
}

bool ActionMap::Bind(std::string_view id, BindingSlot slot, std::string_view control) {
  const size_t i = Index(id);
  if (i == kNone || !IsBindable(slot, control)) return false;
  if (!control.empty()) {
    const bool pad = slot == BindingSlot::Pad;
    // The action being bound is searched too: giving "w" to Gas's Key slot while its AltKey holds
    // it moves the key. This must come before the new value is written, or the loop would clear it
    // again.
    for (ActionControls& other : controls_)
      for (int s = 0; s < kBindingSlots; ++s) {
        const auto otherSlot = static_cast<BindingSlot>(s);
        if ((otherSlot == BindingSlot::Pad) == pad && other[otherSlot] == control) other[otherSlot].clear();
      }
  }
  controls_[i][slot] = std::string(control);
  ++generation_;
  return true;
}

void ActionMap::ResetToDefaults() {
  controls_.clear();
  for (const ActionDefinition& d : definitions_) controls_.push_back(d.defaults);
  ++generation_;
}

// The strongest slot wins rather than the sum: a trigger at 0.4 gives 0.4, and holding a bound key
// as well gives 1. An unknown action reads 0.
float ActionMap::Level(const InputSystem& input, std::string_view id) const {
  const ActionControls* c = Controls(id);
  if (!c) return 0;
  float level = 0;
  for (const std::string& control : c->slots) {
    if (control.empty()) continue;
    if (IsAnalogPadControl(control)) {
      const float pushed = std::clamp(input.GetAxis(control), 0.0f, 1.0f);
      // A pad control reported only as a key still works: axis 0.3 gives 0.3, axis 0 with the key
      // held gives 1.
      level = std::max(level, pushed > 0 ? pushed : (input.GetKey(control) ? 1.0f : 0.0f));
    } else if (input.GetKey(control)) {
      return 1;
    }
  }
  return level;
}

bool ActionMap::Down(const InputSystem& input, std::string_view id) const {
  const ActionControls* c = Controls(id);
  if (!c) return false;
  return std::any_of(c->slots.begin(), c->slots.end(),
                     [&](const std::string& control) { return !control.empty() && input.GetKeyDown(control); });
}

}  // namespace cw
