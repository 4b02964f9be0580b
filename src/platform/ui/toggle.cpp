/*
 * Keeps a toggle's state and its checkmark in step; a click takes the user path, which stops early
 * when the state would not change.
 */
#include "platform/ui/toggle.h"

namespace cw {

void Toggle::SetIsOn(bool on) {
  isOn_ = on;
  ShowState();
}

void Toggle::SetIsOnFromUser(bool on) {
  if (on == isOn_) return;
  SetIsOn(on);
  onValueChanged.Invoke(on);
}

void Toggle::OnClick(const PointerEvent&) {
  if (IsInteractable()) SetIsOnFromUser(!isOn_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  ShowState();
}

void Toggle::ShowState() {
  if (GameObject* mark = checkmark.Get()) mark->SetActive(isOn_);
}

}  // namespace cw
