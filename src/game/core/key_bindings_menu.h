#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/game_object.h"

namespace cw {
class ActionMap;
class InputSystem;
class Label;
}  // namespace cw

namespace cw::game {

// The key-binding screen: every driving action with its two keys and its controller control, each
// a button that waits for the next key (or pad control) and binds it; Esc cancels the wait.
// "RESET TO DEFAULTS" puts the defaults back. The bindings are the input system's action map; the
// ShellSettingsSystem stores every change (and publishes "KeyBindings.<Action>[Alt|Pad]").
// Published as "KeyBindingsMenu.waitingAction", ".waitingSlot" (-1 while not waiting), ".hint".
class KeyBindingsMenu : public Behaviour<KeyBindingsMenu> {
 public:
  static constexpr std::string_view kTypeName = "KeyBindingsMenu";
  // The screen's menu, set by the content that builds it (and at creation when empty).
  static inline Ref<KeyBindingsMenu> _instance;

  // One row per action, in the action map's order: the labels showing slot 0, 1, 2.
  std::vector<std::array<Ref<Label>, 3>> slotLabels;
  Ref<Label> hintLabel;
  Ref<GameObject> screen;  // the overlay Open shows and Close hides

  void Awake() override;
  void OnDisable() override;
  // Runs after the focus navigator, so the Esc that cancels a wait does not also back out.
  int ExecutionOrder() const override { return 10; }
  void Update() override;

  void Open();
  void Close();
  // Waits for the next key (slots 0, 1) or controller control (slot 2) for `action`.
  void StartRebind(std::string action, int slot);
  void StartRebindSlot(int index);  // index = row × 3 + slot, as the screen's buttons call
  void CancelRebind();
  // Binds directly (scripts, tests); an unknown action or a control that cannot go there is refused.
  void Bind(std::string action, int slot, std::string control);
  void ClearBinding(std::string action, int slot);
  void ResetBindings();

  bool IsOpen() const;
  // For a screen whose Esc has another owner (the driving pause menu resumes on Esc): while this
  // screen is open Esc is its own, cancelling a wait or else closing it. True when it took the Esc.
  bool TakeEscape();
  const std::string& waitingAction() const { return waitingAction_; }
  int waitingSlot() const { return waitingSlot_; }
  std::string hint() const;

  static void BindOperations(OperationBinder<KeyBindingsMenu>& b);

 private:
  InputSystem* Input() const;
  void Refresh();
  void StopWaiting();
  std::string waitingAction_;
  int waitingSlot_ = -1;
  int64_t waitFrom_ = 0;
  int64_t escapeFrame_ = -1;  // the frame whose Esc cancelled a wait (so it does not also close)  // the frame the wait
                              // started in: its own keys (the Enter that started it) are not taken
  uint64_t shown_ = ~uint64_t{0};
  std::string refused_;  // why the last key was not bound
};

// "up" → "UP", "left shift" → "LEFT SHIFT", "pad rt" → "RT", "" → "—".
std::string ControlCaption(std::string_view control);

}  // namespace cw::game
