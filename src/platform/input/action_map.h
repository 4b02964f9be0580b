#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cw {

class InputSystem;

// Which controls work an action: two keyboard keys and one game-controller control. Keys are the
// InputSystem's key names ("up", "w", "space", "left shift"); controller controls are "pad …"
// names (kPadControls): buttons, and triggers and stick directions read as far as pushed. An empty
// slot is unbound.
enum class BindingSlot { Key = 0, AltKey = 1, Pad = 2 };
inline constexpr int kBindingSlots = 3;

struct ActionControls {
  std::array<std::string, kBindingSlots> slots;  // by BindingSlot
  const std::string& operator[](BindingSlot s) const { return slots[static_cast<size_t>(s)]; }
  std::string& operator[](BindingSlot s) { return slots[static_cast<size_t>(s)]; }
  bool operator==(const ActionControls&) const = default;
};

struct ActionDefinition {
  std::string id;     // "Gas": stored and scripted by this
  std::string label;  // "GAS": what the binding screen shows
  ActionControls defaults;
};

// The game controller's controls by name. The analog ones (triggers, stick directions) are axes of
// the same name in 0…1 and also keys, held past half way, so either kind can work any action.
inline constexpr std::string_view kPadControls[] = {
    "pad a",           "pad b",        "pad x",          "pad y",          "pad lb",         "pad rb", "pad back",
    "pad up",          "pad down",     "pad left",       "pad right",      "pad lt",         "pad rt", "pad stick left",
    "pad stick right", "pad stick up", "pad stick down", "pad left stick", "pad right stick"};
bool IsPadControl(std::string_view control);
bool IsAnalogPadControl(std::string_view control);  // a trigger or a stick direction
// Keys the window keeps for itself (and Esc, which cancels a rebinding and pauses): never bound.
bool IsReservedKey(std::string_view key);
// Whether `control` may sit in `slot`: a pad control in the pad slot, a key name (short, printable,
// not a pad name, not reserved) in a key slot; empty (unbound) anywhere.
bool IsBindable(BindingSlot slot, std::string_view control);

// The actions and what works each: the defaults, then whatever the player rebinds. Reads the
// InputSystem's keys and axes; owns no device.
class ActionMap {
 public:
  explicit ActionMap(std::vector<ActionDefinition> actions);

  std::span<const ActionDefinition> definitions() const { return definitions_; }
  const ActionDefinition* Definition(std::string_view id) const;
  // The controls working `id` now, or null for an unknown action.
  const ActionControls* Controls(std::string_view id) const;
  // Binds `control` to one slot of `id` and takes it off any other action's slot that held it (one
  // control, one action). False, changing nothing, for an unknown action or a control not
  // bindable there.
  bool Bind(std::string_view id, BindingSlot slot, std::string_view control);
  void ResetToDefaults();
  // Goes up by one with every change, so a screen showing the bindings knows when to redraw.
  uint64_t generation() const { return generation_; }

  // 0…1: 1 while a key or a button is held, an analog control as far as it is pushed.
  float Level(const InputSystem& input, std::string_view id) const;
  bool Held(const InputSystem& input, std::string_view id) const { return Level(input, id) > 0.5f; }
  // A control of `id` went down this frame.
  bool Down(const InputSystem& input, std::string_view id) const;

 private:
  size_t Index(std::string_view id) const;
  std::vector<ActionDefinition> definitions_;
  std::vector<ActionControls> controls_;
  uint64_t generation_ = 0;
};

}  // namespace cw
