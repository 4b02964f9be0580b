/*
 * Turns pointer changes into handler calls, keeps canvases laid out and ticks registered tweens. A
 * touch lives as a Pointer record from Down through Move to Up; its targets are fixed at the
 * press, so later moves go to the same objects wherever the finger is. SendToHandlers filters
 * delivery by activity, event mask and interactability. canvases() rebuilds one shared, sorted
 * list used for layout, drawing and hit tests, and OnInput lays out before it handles events so
 * that hits match the current screen size.
 */
#include "platform/ui/ui_system.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/input/input_system.h"
#include "platform/ui/alpha_group.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer_routing.h"
#include "platform/ui/ui_draw_list.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_tween.h"

namespace cw {

namespace {

// Calls `send(handler)` on each handler of `mask` on `object` that takes events now. Ending events
// (release, drag end) also reach handlers that stopped being interactable since the touch began,
// so whatever was pressed is always released.
template <typename Send>
void SendToHandlers(GameObject* object, uint8_t mask, bool ending, Send&& send) {
  // An inactive object gets nothing, not even ending events; the `ending` flag lifts just the
  // interactability checks.
  if (!object || !object->activeInHierarchy()) return;
  if (!ending && !AlphaGroup::AllowsInteraction(*object)) return;
  // Handlers may add components: walk by index.
  for (size_t i = 0; i < object->components().size(); ++i) {
    Component* c = object->components()[i].get();
    auto* h = dynamic_cast<PointerHandler*>(c);
    if (!h || !(h->HandledPointerEvents() & mask) || !c->IsActiveAndEnabled()) continue;
    if (!ending && !h->IsInteractable()) continue;
    send(*h);
  }
}

Vec3 WorldOf(Canvas* canvas, Vec2 screen) { return canvas ? canvas->ScreenToWorld(screen) : Vec3{}; }

}  // namespace

UiSystem::UiSystem(InputSystem* input) : input_(input), widgets_(std::make_unique<WidgetDriver>(*this)) {}
UiSystem::~UiSystem() = default;

void UiSystem::Register(Canvas& canvas) {
  for (auto& r : registeredCanvases_)
    if (r.Get() == &canvas) return;
  registeredCanvases_.push_back(&canvas);
}

void UiSystem::Unregister(Canvas& canvas) {
  // Also sweeps out references that no longer resolve.
  std::erase_if(registeredCanvases_, [&](const Ref<Canvas>& r) { return r.Get() == &canvas || !r; });
}

void UiSystem::Register(UiTween& tween) {
  for (auto& r : tweens_)
    if (r.Get() == &tween) return;
  tweens_.push_back(&tween);
}

void UiSystem::Unregister(UiTween& tween) {
  std::erase_if(tweens_, [&](const Ref<UiTween>& r) { return r.Get() == &tween || !r; });
}

// Rebuilds the shared list on each call, so a returned reference shows the result of the latest
// call. Canvases below another canvas are left out because the walk from their root already
// reaches them.
const std::vector<Canvas*>& UiSystem::canvases() {
  sortedCanvases_.clear();
  for (auto& r : registeredCanvases_) {
    Canvas* c = r.Get();
    if (!c || !c->IsActiveAndEnabled()) continue;
    bool nested = false;
    for (GameObject* o = c->gameObject().parentObject(); o && !nested; o = o->parentObject())
      nested = o->GetComponent<Canvas>() != nullptr;
    if (!nested) sortedCanvases_.push_back(c);
  }
  // Stable, so canvases with equal sortOrder keep their registration order.
  std::stable_sort(sortedCanvases_.begin(), sortedCanvases_.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
  return sortedCanvases_;
}

Canvas* UiSystem::CanvasOf(const GameObject& object) {
  Canvas* root = nullptr;
  for (const GameObject* o = &object; o; o = o->parentObject())
    if (auto* c = o->GetComponent<Canvas>()) root = c;
  return root;
}

// Reads the list as last built; Down calls canvases() before it gets here.
Canvas* UiSystem::MainCanvas() { return sortedCanvases_.empty() ? nullptr : sortedCanvases_.front(); }

void UiSystem::Layout() {
  for (Canvas* c : canvases()) {
    // The screen size must be set first, because the layout starts from the canvas's size.
    c->SetScreenSize(screenSize_);
    UiLayout::Layout(*c);
  }
}

void UiSystem::CollectDrawItems(std::vector<UiDrawItem>& out) {
  Layout();
  UiDrawList::Collect(sortedCanvases_, out);
}

UiHit UiSystem::Raycast(Vec2 screen) { return UiRaycaster::Raycast(canvases(), screen); }

// Runs before the handlers are called, so one that asks for the last touch sees the touch it is
// handling.
void UiSystem::Publish(const Pointer& pointer, Vec2 position, Vec3 world) {
  lastTouchPosition_ = position;
  lastTouchWorldPosition_ = world;
  lastTouchId_ = pointer.id;
}

void UiSystem::HandlePointer(const PointerInput& input) {
  auto it = std::find_if(pointers_.begin(), pointers_.end(), [&](const Pointer& p) { return p.id == input.id; });
  switch (input.phase) {
    case TouchPhase::Began:
      if (it != pointers_.end()) {
        // The device lost this touch's end: finish it first.
        Pointer old = *it;
        pointers_.erase(it);
        // The lost touch is released at the new touch's position, and as canceled, so it cannot
        // click.
        Up(old, input, true);
      }
      // A blocked press leaves no Pointer record, so later moves and the end of that touch are
      // ignored too.
      if (!blockPresses) Down(input);
      return;
    case TouchPhase::Moved:
    case TouchPhase::Stationary: {
      if (it == pointers_.end()) return;
      Pointer p = *it;
      Move(p, input);
      // Handlers may have started or ended touches: store back by id.
      for (auto& q : pointers_)
        if (q.id == p.id) q = p;
      return;
    }
    case TouchPhase::Ended:
    case TouchPhase::Canceled: {
      if (it == pointers_.end()) return;
      Pointer p = *it;
      // Removed before the events go out, so a handler that feeds in another change for this id
      // cannot end the touch twice.
      pointers_.erase(it);
      Up(p, input, input.phase == TouchPhase::Canceled);
      return;
    }
  }
}

void UiSystem::Down(const PointerInput& input) {
  UiHit hit = UiRaycaster::Raycast(canvases(), input.position);
  Pointer p;
  p.id = input.id;
  // A press that hits nothing still gets the bottom canvas, which supplies its world positions.
  p.canvas = hit.canvas ? hit.canvas : MainCanvas();
  p.pressed = HandlerObjectFor(hit.object, kPressEvents);
  p.clickable = HandlerObjectFor(hit.object, kClickEvents);
  p.draggable = HandlerObjectFor(hit.object, kDragEvents);
  p.pressPosition = p.lastPosition = input.position;
  p.lastWorld = WorldOf(p.canvas.Get(), input.position);
  // Stored before OnPress is sent, so a handler that ends this touch at once finds its record.
  pointers_.push_back(p);

  PointerEvent e;
  e.pointerId = p.id;
  e.position = e.pressPosition = input.position;
  e.worldPosition = p.lastWorld;
  e.pressed = true;
  Publish(p, e.position, e.worldPosition);
  SendToHandlers(p.pressed.Get(), kPressEvents, false, [&](PointerHandler& h) { h.OnPress(e); });
}

void UiSystem::Move(Pointer& p, const PointerInput& input) {
  Vec3 world = WorldOf(p.canvas.Get(), input.position);
  PointerEvent e;
  e.pointerId = p.id;
  e.position = input.position;
  e.delta = input.position - p.lastPosition;
  e.pressPosition = p.pressPosition;
  e.worldPosition = world;
  e.worldDelta = world - p.lastWorld;
  e.dragging = p.dragging;
  Publish(p, e.position, world);
  // With a threshold of 10, a press at (100, 100) that moves to (106, 108) has gone exactly 10 and
  // starts the drag. Without a draggable target the touch can go any distance and still click.
  if (!p.dragging && p.draggable && (input.position - p.pressPosition).Length() >= dragThresholdPixels) {
    p.dragging = true;
    p.mayClick = false;
    // The drag starts where the touch went down, so what is dragged follows the finger exactly.
    e.dragging = true;
    e.delta = input.position - p.pressPosition;
    e.worldDelta = world - WorldOf(p.canvas.Get(), p.pressPosition);
    SendToHandlers(p.draggable.Get(), kDragEvents, false, [&](PointerHandler& h) { h.OnDragStart(e); });
  }
  // On the move that starts the drag, OnDrag follows OnDragStart with the same event, including
  // the full delta from the press point.
  if (p.dragging) SendToHandlers(p.draggable.Get(), kDragEvents, false, [&](PointerHandler& h) { h.OnDrag(e); });
  p.lastPosition = input.position;
  p.lastWorld = world;
}

void UiSystem::Up(Pointer& p, const PointerInput& input, bool canceled) {
  Vec3 world = WorldOf(p.canvas.Get(), input.position);
  PointerEvent e;
  e.pointerId = p.id;
  e.position = input.position;
  e.delta = input.position - p.lastPosition;
  e.pressPosition = p.pressPosition;
  e.worldPosition = world;
  e.worldDelta = world - p.lastWorld;
  e.dragging = p.dragging;
  e.pressed = false;
  Publish(p, e.position, world);
  // Order for handlers: release, then click or drag end. A touch gets at most one of the last two,
  // since starting a drag clears mayClick.
  SendToHandlers(p.pressed.Get(), kPressEvents, true, [&](PointerHandler& h) { h.OnPress(e); });
  if (!canceled && p.mayClick && p.clickable) {
    UiHit hit = UiRaycaster::Raycast(canvases(), input.position);
    // The release must land on the same click handler object as the press; sliding off a button
    // before letting go cancels the click.
    if (HandlerObjectFor(hit.object, kClickEvents) == p.clickable.Get())
      SendToHandlers(p.clickable.Get(), kClickEvents, false, [&](PointerHandler& h) { h.OnClick(e); });
  }
  if (p.dragging) SendToHandlers(p.draggable.Get(), kDragEvents, true, [&](PointerHandler& h) { h.OnDragEnd(e); });
}

void UiSystem::UpdateTweens(float deltaTime, float unscaledDeltaTime) {
  // Walks a copy, since a tick can run callbacks that register or unregister tweens. One
  // registered during the walk gets its first tick in a later update.
  tweenWalk_.assign(tweens_.begin(), tweens_.end());
  for (auto& r : tweenWalk_) {
    UiTween* t = r.Get();
    if (t && t->IsActiveAndEnabled()) t->Tick(t->ignoreTimeScale ? unscaledDeltaTime : deltaTime);
  }
  std::erase_if(tweens_, [](const Ref<UiTween>& r) { return !r; });
}

void UiSystem::OnInput(Engine& engine) {
  // Looked up until found, then kept. Without an input system the canvases are still laid out,
  // using the last screen size set.
  if (!input_) input_ = engine.GetSystem<InputSystem>();
  if (input_) screenSize_ = input_->screenSize();
  Layout();
  if (!input_) return;
  // Handlers may queue more pointer changes: walk by index.
  const auto& events = input_->pointerEvents();
  for (size_t i = 0; i < events.size(); ++i) {
    // Copied because a handler that queues more events may make the list reallocate.
    PointerInput event = events[i];
    HandlePointer(event);
  }
}

void UiSystem::OnAfterLateUpdate(Engine& engine) {
  UpdateTweens(engine.time().deltaTime, engine.time().unscaledDeltaTime);
}

}  // namespace cw
