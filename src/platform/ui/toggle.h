#pragma once
#include "platform/core/game_object.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_behaviour.h"
#include "platform/ui/ui_event.h"

namespace cw {

// An on/off switch flipped by a click. Setting it from code does not send onValueChanged (as
// for sliders); only the player's click, or SetIsOnFromUser, does.
class Toggle : public UiBehaviour<Toggle, Selectable> {
 public:
  static constexpr std::string_view kTypeName = "Toggle";

  Ref<GameObject> checkmark;  // shown while on
  UiEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnFromUser(bool on);

  uint8_t HandledPointerEvents() const override { return kPressEvents | kClickEvents; }
  void ListBindings(std::vector<Binding>& out) const override { onValueChanged.ListBindings(out, "onValueChanged"); }
  void OnClick(const PointerEvent&) override;
  void OnEnable() override;

  static void BindOperations(OperationBinder<Toggle>& b) {
    b.Add("SetIsOn", &Toggle::SetIsOn);
    b.Add("SetIsOnFromUser", &Toggle::SetIsOnFromUser);
  }

 private:
  void ShowState();
  bool isOn_ = false;
};

}  // namespace cw
