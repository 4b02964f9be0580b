/*
 * Runs the screen on which a player rebinds controls. A button or script starts a wait for one
 * action and slot; Update then watches the keys that go down, cancels on Esc, or ends the wait and
 * passes the first suitable key to the input system's action map. Labels are repainted by Refresh
 * only when the map's generation differs from `shown_`, so code that changes what is displayed
 * without changing the map sets `shown_` to an all-ones value first. While a wait lasts the input
 * system's captureKeys is on, and StopWaiting is the one place here that turns it off.
 */
#include "game/core/key_bindings_menu.h"

#include <cctype>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/input/action_map.h"
#include "platform/input/input_system.h"
#include "platform/ui/label.h"

namespace cw::game {

std::string ControlCaption(std::string_view control) {
  if (control.empty()) return "—";
  // Dropping the four characters of "pad " comes before the page key checks and the upper-casing.
  // "pageup" passes this line unchanged and ends as "PAGE UP".
  if (control.starts_with("pad ")) control.remove_prefix(4);
  if (control == "pageup") control = "page up";
  if (control == "pagedown") control = "page down";
  std::string caption(control);
  // The cast to unsigned char is needed because toupper is undefined for negative values other
  // than EOF, which a plain char can hold.
  for (char& c : caption) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return caption;
}

void KeyBindingsMenu::Awake() {
  // Keeps an instance that is already set, so a second menu does not replace the first.
  if (!_instance.Get()) _instance = this;
}

// A disabled menu gets no Update to finish the wait, so without this captureKeys would stay on.
void KeyBindingsMenu::OnDisable() { StopWaiting(); }

InputSystem* KeyBindingsMenu::Input() const { return engine().GetSystem<InputSystem>(); }

void KeyBindingsMenu::Open() {
  if (GameObject* s = screen.Get()) s->SetActive(true);
  refused_.clear();
  // Forces the next Refresh to repaint even if no binding changed since the last time, which also
  // clears a "…" left by a wait that Close ended.
  shown_ = ~uint64_t{0};
  Refresh();
}

void KeyBindingsMenu::Close() {
  StopWaiting();
  if (GameObject* s = screen.Get()) s->SetActive(false);
}

// A missing screen counts as closed, and so does one hidden through an inactive parent.
bool KeyBindingsMenu::IsOpen() const {
  GameObject* s = screen.Get();
  return s && s->activeInHierarchy();
}

bool KeyBindingsMenu::TakeEscape() {
  if (!IsOpen()) return false;
  // A wait is cancelled by this screen's own Update (before or after the caller's, either way once).
  if (waitingSlot_ < 0 && escapeFrame_ != engine().time().frameCount) Close();
  return true;
}

// A refused call changes nothing, so a wait already running goes on. A valid call during a wait
// simply moves it to the new action and slot.
void KeyBindingsMenu::StartRebind(std::string action, int slot) {
  InputSystem* input = Input();
  if (!input || slot < 0 || slot >= kBindingSlots || !input->actions().Definition(action)) {
    LogWarning("no action \"{}\" with a binding slot {} to rebind", LogValue(action, 40), slot);
    return;
  }
  waitingAction_ = std::move(action);
  waitingSlot_ = slot;
  // Update takes keys only in frames after this one: a wait begun in frame 200 listens from 201,
  // so the press that started it cannot be bound.
  waitFrom_ = engine().time().frameCount;
  refused_.clear();
  input->captureKeys = true;
  shown_ = ~uint64_t{0};
  Refresh();
}

// Splits a flat button index: with three slots to a row, index 7 is row 2, slot 1. An index beyond
// the last row is ignored without a warning.
void KeyBindingsMenu::StartRebindSlot(int index) {
  InputSystem* input = Input();
  if (!input || index < 0) return;
  const auto definitions = input->actions().definitions();
  const auto row = static_cast<size_t>(index / kBindingSlots);
  if (row < definitions.size()) StartRebind(definitions[row].id, index % kBindingSlots);
}

void KeyBindingsMenu::CancelRebind() {
  StopWaiting();
  Refresh();
}

// Returns at once when nothing is waited for, so captureKeys is cleared only after a wait of this
// menu. It does not repaint; callers that want the label back right away call Refresh afterwards.
void KeyBindingsMenu::StopWaiting() {
  if (waitingSlot_ < 0) return;
  waitingAction_.clear();
  waitingSlot_ = -1;
  shown_ = ~uint64_t{0};
  if (InputSystem* input = Input()) input->captureKeys = false;
}

void KeyBindingsMenu::Bind(std::string action, int slot, std::string control) {
  InputSystem* input = Input();
  // The range check comes first, so the cast to BindingSlot sees only valid slots. The action map
  // has the last word on the action and control.
  if (!input || slot < 0 || slot >= kBindingSlots ||
      !input->actions().Bind(action, static_cast<BindingSlot>(slot), control)) {
    LogWarning("\"{}\" cannot be bound to {} slot {}", LogValue(control, 40), LogValue(action, 40), slot);
    return;
  }
  Refresh();
}

void KeyBindingsMenu::ClearBinding(std::string action, int slot) { Bind(std::move(action), slot, ""); }

void KeyBindingsMenu::ResetBindings() {
  // Ending the wait first keeps the next key from overwriting a default that was just restored.
  StopWaiting();
  if (InputSystem* input = Input()) input->actions().ResetToDefaults();
  Refresh();
}

void KeyBindingsMenu::Update() {
  InputSystem* input = Input();
  if (!input) return;
  if (waitingSlot_ >= 0 && engine().time().frameCount > waitFrom_) {
    // Esc is tested before the other keys, so during a wait it cancels and is not offered for
    // binding. The frame is noted for TakeEscape.
    if (input->GetKeyDown("escape")) {
      escapeFrame_ = engine().time().frameCount;
      CancelRebind();
    } else {
      const auto slot = static_cast<BindingSlot>(waitingSlot_);
      for (std::string_view key : input->KeysDown()) {
        // A key for a key slot, a controller control for the controller slot; the other kind waits on.
        if ((slot == BindingSlot::Pad) != IsPadControl(key)) continue;
        // A refused key leaves the wait running and shows the reason in the hint. The loop goes
        // on, so another key pressed in the same frame can still be taken.
        if (!IsBindable(slot, key)) {
          refused_ = ControlCaption(key) + " is kept for the game; choose another";
          shown_ = ~uint64_t{0};
          continue;
        }
        // Copied because StopWaiting clears waitingAction_ before Bind needs it. The break then
        // limits a wait to one key.
        const std::string action = waitingAction_;
        StopWaiting();
        input->actions().Bind(action, slot, key);
        break;
      }
    }
  }
  // Runs each frame, also without a wait, so bindings changed elsewhere appear here; when the
  // generation is unchanged it costs one comparison.
  Refresh();
}

std::string KeyBindingsMenu::hint() const {
  if (waitingSlot_ >= 0) {
    const InputSystem* input = Input();
    const ActionDefinition* d = input ? input->actions().Definition(waitingAction_) : nullptr;
    // Falls back to the action's id when its definition cannot be found.
    const std::string label = d ? d->label : waitingAction_;
    std::string text = waitingSlot_ == static_cast<int>(BindingSlot::Pad)
                           ? "Press a controller button, trigger or stick for " + label + ". Esc cancels."
                           : "Press a key for " + label + ". Esc cancels.";
    if (!refused_.empty()) text = refused_ + ". " + text;
    return text;
  }
  return "Choose a control to change it. A key taken from another action leaves that one unbound.";
}

// Labels put into slotLabels after a repaint stay as they are until the generation changes or
// `shown_` is reset, as Open does.
void KeyBindingsMenu::Refresh() {
  InputSystem* input = Input();
  if (!input) return;
  const uint64_t generation = input->actions().generation();
  if (generation == shown_) return;
  shown_ = generation;
  const auto definitions = input->actions().definitions();
  // Stops at the shorter of the two lists, so surplus actions or surplus label rows are left
  // alone.
  for (size_t row = 0; row < definitions.size() && row < slotLabels.size(); ++row) {
    const ActionControls& controls = *input->actions().Controls(definitions[row].id);
    for (int s = 0; s < kBindingSlots; ++s) {
      Label* l = slotLabels[row][static_cast<size_t>(s)].Get();
      if (!l) continue;
      // Slot and action must both match, so a single button shows the "…". Without a wait the slot
      // is -1 and matches none.
      const bool waiting = waitingSlot_ == s && waitingAction_ == definitions[row].id;
      l->text = waiting ? std::string("…") : ControlCaption(controls[static_cast<BindingSlot>(s)]);
    }
  }
  if (Label* h = hintLabel.Get()) h->text = hint();
}

void KeyBindingsMenu::BindOperations(OperationBinder<KeyBindingsMenu>& b) {
  b.Add("Open", &KeyBindingsMenu::Open);
  b.Add("Close", &KeyBindingsMenu::Close);
  b.Add("StartRebind", &KeyBindingsMenu::StartRebind);
  b.Add("StartRebindSlot", &KeyBindingsMenu::StartRebindSlot);
  b.Add("CancelRebind", &KeyBindingsMenu::CancelRebind);
  b.Add("Bind", &KeyBindingsMenu::Bind);
  b.Add("ClearBinding", &KeyBindingsMenu::ClearBinding);
  b.Add("ResetBindings", &KeyBindingsMenu::ResetBindings);
}

}  // namespace cw::game
