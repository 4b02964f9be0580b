/*
 * Plays simulated fingers on widgets by sending Began, Moved and Ended touches to the UiSystem,
 * each finger under its own id from nextPointerId_. Click, Press and Drag start with Aim, which
 * gives the touch point or a reason to refuse. Press leaves an entry in held_ that Move and
 * Release look up by widget, so it has to come before them; Click and Drag finish within one call
 * and touch neither held_ nor the input system. An empty result means the touches were sent, a
 * string says why they were not.
 */
#include "platform/ui/widget_driver.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/input/input_system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer_routing.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace cw {

namespace {

// Wording for Aim's error text; a mask that is neither exactly the click nor the drag mask reads
// as "presses".
const char* ActionName(uint8_t mask) {
  return mask == kClickEvents ? "clicks" : mask == kDragEvents ? "drags" : "presses";
}

// Walks up the parents, starting with the object itself, so a hit on a button's label still counts
// as a hit on the button.
bool IsAtOrBelow(const GameObject* object, const GameObject& ancestor) {
  for (; object; object = object->parentObject())
    if (object == &ancestor) return true;
  return false;
}

// Null for a widget outside a scene too, so the free functions below answer "there is no UI
// system" before Aim can say more.
UiSystem* UiOf(GameObject& widget) {
  Scene* scene = widget.scene();
  return scene ? scene->engine().GetSystem<UiSystem>() : nullptr;
}

}  // namespace

// The checks run from the widget outwards, and the first that fails gives the reason. Both outputs
// are complete only when the result is empty; on an error callers must not read them.
std::optional<std::string> WidgetDriver::Aim(GameObject& widget, uint8_t mask, Vec2& screen, Canvas*& canvas) {
  const std::string& name = widget.name();
  if (!widget.scene()) return name + " is not in a scene";
  if (!widget.activeInHierarchy()) return name + " is hidden";
  auto* rect = widget.GetComponent<RectTransform>();
  if (!rect) return name + " is not a widget (it has no RectTransform)";
  canvas = ui_->CanvasOf(widget);
  if (!canvas) return name + " is not on a canvas";
  if (!canvas->IsActiveAndEnabled()) return name + " is on a hidden canvas";
  // Layout runs before the centre is read and the ray is cast, so both use the same laid-out
  // rects.
  ui_->Layout();
  screen = canvas->WorldToScreen(rect->WorldCenter());
  UiHit hit = ui_->Raycast(screen);
  if (!hit.object) return name + " takes no touches at its centre";
  if (!IsAtOrBelow(hit.object, widget)) return name + " is covered by " + hit.object->name();
  // The search starts at the object hit, as for a real touch, not at the widget. No handler at all
  // and a handler that is not live give different reasons.
  GameObject* handler = HandlerObjectFor(hit.object, mask);
  if (!handler) return name + std::string(" takes no ") + ActionName(mask);
  if (!HasLiveHandler(*handler, mask)) return name + " is not interactable";
  return std::nullopt;
}

std::optional<std::string> WidgetDriver::Click(GameObject& widget) {
  Vec2 at;
  Canvas* canvas;
  if (auto error = Aim(widget, kClickEvents, at, canvas)) return error;
  int id = nextPointerId_++;
  ui_->HandlePointer({id, at, TouchPhase::Began});
  ui_->HandlePointer({id, at, TouchPhase::Ended});
  return std::nullopt;
}

std::optional<std::string> WidgetDriver::Press(GameObject& widget) {
  // One finger per widget: Move and Release find the finger by its widget and could not tell two
  // apart.
  for (auto& h : held_)
    if (h.widget.Get() == &widget) return widget.name() + " is already pressed";
  Vec2 at;
  Canvas* canvas;
  if (auto error = Aim(widget, kPressEvents, at, canvas)) return error;
  int id = nextPointerId_++;
  held_.push_back({&widget, canvas, id, at});
  ui_->HandlePointer({id, at, TouchPhase::Began});
  Track(held_.back(), TouchPhase::Began);
  return std::nullopt;
}

std::optional<std::string> WidgetDriver::Move(GameObject& widget, Vec2 to) {
  auto it = std::find_if(held_.begin(), held_.end(), [&](const Held& h) { return h.widget.Get() == &widget; });
  if (it == held_.end()) return widget.name() + " is not pressed";
  Canvas* canvas = it->canvas.Get();
  if (!canvas) return widget.name() + " lost its canvas";
  Vec2 target = canvas->CanvasToScreen(to);
  int id = it->pointerId;
  // A few steps, as a finger's path reaches the UI over several moves. Handlers may press or
  // release other fingers: look the finger up again each time.
  constexpr int kSteps = 4;
  // The start is copied because `it` may dangle once a handler changes held_. From x = 0 to 100
  // the steps land on 25, 50, 75 and 100.
  Vec2 from = it->position;
  for (int i = 1; i <= kSteps; ++i) {
    Vec2 at = from + (target - from) * (static_cast<float>(i) / kSteps);
    ui_->HandlePointer({id, at, TouchPhase::Moved});
    for (auto& h : held_)
      if (h.pointerId == id) h.position = at;
  }
  // The input system gets one move to the final position, while the UI got all the steps.
  for (auto& h : held_)
    if (h.pointerId == id) Track(h, TouchPhase::Moved);
  return std::nullopt;
}

std::optional<std::string> WidgetDriver::Release(GameObject& widget) {
  auto it = std::find_if(held_.begin(), held_.end(), [&](const Held& h) { return h.widget.Get() == &widget; });
  if (it == held_.end()) return widget.name() + " is not pressed";
  // The entry is copied and erased before the touch ends, so a handler that presses the same
  // widget again is not refused as already pressed.
  Held held = *it;
  held_.erase(it);
  // A finger lifts wherever the widget went meanwhile; the UI decides what that does.
  ui_->HandlePointer({held.pointerId, held.position, TouchPhase::Ended});
  Track(held, TouchPhase::Ended);
  return std::nullopt;
}

std::optional<std::string> WidgetDriver::Drag(GameObject& widget, Vec2 to) {
  Vec2 from;
  Canvas* canvas;
  if (auto error = Aim(widget, kDragEvents, from, canvas)) return error;
  Vec2 target = canvas->CanvasToScreen(to);
  // Both points are in screen pixels here, like the threshold. The test comes before Began, so a
  // refused drag leaves no half-finished touch behind.
  if ((target - from).Length() < ui_->dragThresholdPixels)
    return widget.name() + " drag is shorter than the drag threshold";
  int id = nextPointerId_++;
  ui_->HandlePointer({id, from, TouchPhase::Began});
  // A few steps, as a finger's path reaches the UI over several moves.
  constexpr int kSteps = 4;
  for (int i = 1; i <= kSteps; ++i)
    ui_->HandlePointer({id, from + (target - from) * (static_cast<float>(i) / kSteps), TouchPhase::Moved});
  ui_->HandlePointer({id, target, TouchPhase::Ended});
  return std::nullopt;
}

// Reports the position stored in `held`, so Move updates that before calling this.
void WidgetDriver::Track(const Held& held, TouchPhase phase) {
  GameObject* widget = held.widget.Get();
  Scene* scene = widget ? widget->scene() : nullptr;
  if (auto* input = scene ? scene->engine().GetSystem<InputSystem>() : nullptr)
    input->TrackTouch(held.pointerId, held.position, phase);
}

std::optional<std::string> ClickWidget(GameObject& widget) {
  UiSystem* ui = UiOf(widget);
  return ui ? ui->widgets().Click(widget) : std::optional<std::string>("there is no UI system");
}
std::optional<std::string> PressWidget(GameObject& widget) {
  UiSystem* ui = UiOf(widget);
  return ui ? ui->widgets().Press(widget) : std::optional<std::string>("there is no UI system");
}
std::optional<std::string> ReleaseWidget(GameObject& widget) {
  UiSystem* ui = UiOf(widget);
  return ui ? ui->widgets().Release(widget) : std::optional<std::string>("there is no UI system");
}
std::optional<std::string> MoveWidget(GameObject& widget, Vec2 to) {
  UiSystem* ui = UiOf(widget);
  return ui ? ui->widgets().Move(widget, to) : std::optional<std::string>("there is no UI system");
}
std::optional<std::string> DragWidget(GameObject& widget, Vec2 to) {
  UiSystem* ui = UiOf(widget);
  return ui ? ui->widgets().Drag(widget, to) : std::optional<std::string>("there is no UI system");
}

}  // namespace cw
