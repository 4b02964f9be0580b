#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/input/touch.h"

namespace cw {

class Canvas;
class GameObject;
class UiSystem;

// Works widgets by object the way a finger would: the touch lands on the widget's centre and goes
// through the same hit test and events as the window's. A widget that is hidden, covered by
// another, not interactable or without a handler for the action gets nothing, and the call says
// why. Used by the app's --script commands (click, press, move, release, drag) and by tests.
class WidgetDriver {
 public:
  explicit WidgetDriver(UiSystem& ui) : ui_(&ui) {}

  // Touch down and up on the widget.
  std::optional<std::string> Click(GameObject& widget);
  // Touch down and hold until Release.
  std::optional<std::string> Press(GameObject& widget);
  std::optional<std::string> Release(GameObject& widget);
  // Moves the finger held on the widget to `to` (canvas units from the canvas centre, y up).
  std::optional<std::string> Move(GameObject& widget, Vec2 to);
  // Touch down on the widget, move to `to` (canvas units from the canvas centre, y up), release.
  std::optional<std::string> Drag(GameObject& widget, Vec2 to);

  // The screen point a touch on the widget would land on, or why a touch would do nothing.
  std::optional<std::string> Aim(GameObject& widget, uint8_t mask, Vec2& screen, Canvas*& canvas);

 private:
  struct Held {
    Ref<GameObject> widget;
    Ref<Canvas> canvas;
    int pointerId;
    Vec2 position;
  };
  // Held fingers also appear in the input system's touch list, for components that read touches.
  void Track(const Held& held, TouchPhase phase);
  UiSystem* ui_;
  std::vector<Held> held_;
  int nextPointerId_ = 1000;  // clear of device touch ids
};

// The same through the widget's engine.
std::optional<std::string> ClickWidget(GameObject& widget);
std::optional<std::string> PressWidget(GameObject& widget);
std::optional<std::string> ReleaseWidget(GameObject& widget);
std::optional<std::string> MoveWidget(GameObject& widget, Vec2 to);
std::optional<std::string> DragWidget(GameObject& widget, Vec2 to);

}  // namespace cw
