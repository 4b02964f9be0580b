#pragma once
#include "platform/ui/selectable.h"
#include "platform/ui/ui_behaviour.h"
#include "platform/ui/ui_event.h"

namespace cw {

// Clicked when a touch goes down and comes up on it without dragging a scroll view away.
class Button : public UiBehaviour<Button, Selectable> {
 public:
  static constexpr std::string_view kTypeName = "Button";

  UiEvent<> onClick;

  uint8_t HandledPointerEvents() const override { return kPressEvents | kClickEvents; }
  void ListBindings(std::vector<Binding>& out) const override { onClick.ListBindings(out, "onClick"); }
  void OnClick(const PointerEvent&) override {
    if (IsInteractable()) onClick.Invoke();
  }
};

}  // namespace cw
