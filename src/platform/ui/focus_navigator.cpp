/*
 * Turns each frame's key and pad presses into a focus move, a step, a press or a back, then places
 * the ring. Moves and steps choose from Reachable, which lays the UI out before it raycasts, and
 * end in Focus, which stores the button and its screen position. ringWanted_ links the two kinds
 * of input: pointer events clear it, a focus change sets it, and PlaceRing reads it last to decide
 * whether the ring shows. Presses go through the widget driver.
 */
#include "platform/ui/focus_navigator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/engine.h"
#include "platform/core/inspector.h"
#include "platform/core/scene.h"
#include "platform/input/input_system.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_event.h"
#include "platform/ui/pointer_routing.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace cw {

namespace {
// The object itself counts as below the root, and a null object gives false.
bool IsAtOrBelow(const GameObject* object, const GameObject& root) {
  for (; object; object = object->parentObject())
    if (object == &root) return true;
  return false;
}

// The button's centre on the screen, or false when it is not on a shown canvas.
bool ScreenCentre(UiSystem& ui, const Button& button, Vec2& screen) {
  const auto* rect = button.gameObject().GetComponent<RectTransform>();
  Canvas* canvas = ui.CanvasOf(button.gameObject());
  // On failure `screen` keeps its old value. Focus relies on this, so lastScreen_ still holds the
  // last known place.
  if (!rect || !canvas || !canvas->IsActiveAndEnabled()) return false;
  screen = canvas->WorldToScreen(rect->WorldCenter());
  return true;
}

// Direction keys of this frame: the arrows, the d-pad, the left stick pushed past half way.
Vec2 DirectionDown(const InputSystem& input) {
  auto down = [&](std::string_view a, std::string_view b, std::string_view c) {
    return input.GetKeyDown(a) || input.GetKeyDown(b) || input.GetKeyDown(c);
  };
  // Up and down are tested first, so two directions pressed in one frame give a single step along
  // one axis, never a diagonal.
  if (down("up", "pad up", "pad stick up")) return {0, 1};
  if (down("down", "pad down", "pad stick down")) return {0, -1};
  if (down("left", "pad left", "pad stick left")) return {-1, 0};
  if (down("right", "pad right", "pad stick right")) return {1, 0};
  return {};
}
}  // namespace

UiSystem* FocusNavigator::Ui() const { return engine().GetSystem<UiSystem>(); }

bool FocusNavigator::IsReachable(UiSystem& ui, Button& button) {
  GameObject& object = button.gameObject();
  if (!object.activeInHierarchy() || !button.enabled() || !button.IsInteractable()) return false;
  Vec2 screen;
  if (!ScreenCentre(ui, button, screen)) return false;
  // The hit may be a child of the button, such as its label, so it only has to lie at or below it.
  // The click handler found from there must then be this very button: a nested one in the middle
  // would take the click instead.
  UiHit hit = ui.Raycast(screen);
  if (!hit.object || !IsAtOrBelow(hit.object, object)) return false;
  return HandlerObjectFor(hit.object, kClickEvents) == &object;
}

std::vector<Button*> FocusNavigator::Reachable(UiSystem& ui, const Scene& scene) {
  // Positions have to be current before the raycasts in IsReachable test them.
  ui.Layout();
  std::vector<Button*> out;
  for (Button* b : scene.FindObjectsOfType<Button>())
    if (IsReachable(ui, *b)) out.push_back(b);
  return out;
}

GameObject* FocusNavigator::focused() const {
  Button* b = focused_.Get();
  return b ? &b->gameObject() : nullptr;
}

std::string FocusNavigator::focusedName() const {
  GameObject* f = focused();
  return f ? f->name() : std::string();
}

bool FocusNavigator::ringShown() const {
  GameObject* r = ring_.Get();
  return r && r->activeInHierarchy();
}

void FocusNavigator::Focus(Button* button) {
  // Focusing null hides the ring but keeps lastScreen_, so the next Move starts from where the
  // focus was. Reachability is not checked here; PlaceRing does that when it decides whether to
  // show the ring.
  focused_ = button;
  ringWanted_ = button != nullptr;
  if (UiSystem* ui = Ui(); ui && button) ScreenCentre(*ui, *button, lastScreen_);
  PlaceRing();
}

bool FocusNavigator::Move(Vec2 direction) {
  UiSystem* ui = Ui();
  Scene* scene = gameObject().scene();
  if (!ui || !scene) return false;
  std::vector<Button*> candidates = Reachable(*ui, *scene);
  if (candidates.empty()) return false;
  Button* current = focused_.Get();
  Vec2 from = lastScreen_;
  // lastScreen_ starts at -1, which means there has been no focus yet; on a 1920 by 1080 screen
  // the search then starts at 960, 540.
  if (from.x < 0)
    if (const InputSystem* input = engine().GetSystem<InputSystem>()) from = input->screenSize() * 0.5f;
  // Without a reachable focus there is nothing to move away from, so the direction is ignored
  // below and plain distance picks the button.
  const bool anchored = current && std::find(candidates.begin(), candidates.end(), current) != candidates.end();
  if (anchored) ScreenCentre(*ui, *current, from);
  Button* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  const float length = direction.Length();
  for (Button* c : candidates) {
    if (c == current) continue;
    Vec2 at;
    if (!ScreenCentre(*ui, *c, at)) continue;
    const Vec2 d = at - from;
    float score = d.Length();
    if (anchored && length > 0) {
      // Only what lies that way; straight ahead beats the same distance off to a side.
      const float along = (d.x * direction.x + d.y * direction.y) / length;
      const float across = std::fabs(d.x * direction.y - d.y * direction.x) / length;
      // Buttons beside or behind the focus are dropped. Sideways distance costs three times as
      // much: moving right, a button 100 ahead and 20 off scores 160 and loses to one 150 straight
      // ahead.
      if (along <= 1) continue;
      score = along + 3 * across;
    }
    // The strict comparison keeps the earlier button in scene order on a tie.
    if (score < bestScore) bestScore = score, best = c;
  }
  if (!best) {
    if (!anchored) return false;
    ringWanted_ = true;  // nothing that way: the focus stays, and shows
    PlaceRing();
    return false;
  }
  Focus(best);
  return true;
}

bool FocusNavigator::Step(int by) {
  UiSystem* ui = Ui();
  Scene* scene = gameObject().scene();
  if (!ui || !scene) return false;
  std::vector<Button*> candidates = Reachable(*ui, *scene);
  if (candidates.empty()) return false;
  std::vector<std::pair<Vec2, Button*>> placed;
  for (Button* c : candidates)
    if (Vec2 at; ScreenCentre(*ui, *c, at)) placed.push_back({at, c});
  // Rows of buttons within a few pixels of each other read left to right.
  std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) {
    if (std::fabs(a.first.y - b.first.y) > 8) return a.first.y > b.first.y;
    return a.first.x < b.first.x;
  });
  auto it = std::find_if(placed.begin(), placed.end(), [&](const auto& p) { return p.second == focused_.Get(); });
  const auto n = static_cast<long>(placed.size());
  // With no focus in the list, a forward step takes the first button and others the last.
  // Otherwise the index wraps: with 5 buttons at index 0, -1 gives (0 - 1 + 5) % 5 = 4. Taking by
  // % n first keeps big negative steps in range. n is at least 1, because each candidate already
  // passed ScreenCentre in IsReachable.
  long index = it == placed.end() ? (by > 0 ? 0 : n - 1) : ((it - placed.begin()) + by % n + n) % n;
  Focus(placed[static_cast<size_t>(index)].second);
  return true;
}

DialogKeys* FocusNavigator::TopDialog() const {
  Scene* scene = gameObject().scene();
  if (!scene) return nullptr;
  UiSystem* ui = Ui();
  // On top: the highest canvas sort order, then the last in scene order (drawing order on a canvas).
  DialogKeys* top = nullptr;
  int topOrder = 0;
  for (DialogKeys* d : scene->FindObjectsOfType<DialogKeys>()) {
    if (!d->enabled()) continue;
    // A dialog without a canvas counts as order 0.
    const Canvas* canvas = ui ? ui->CanvasOf(d->gameObject()) : nullptr;
    const int order = canvas ? canvas->sortOrder : 0;
    // `!top` lets the first dialog in even with a negative order, and >= lets a later one win a
    // tie: orders 0, 5, 5 give the third.
    if (!top || order >= topOrder) top = d, topOrder = order;
  }
  return top;
}

void FocusNavigator::Click(Button& button) {
  // The same path as a finger: covered or disabled buttons do nothing, as they would for a touch.
  if (UiSystem* ui = Ui()) ui->widgets().Click(button.gameObject());
}

void FocusNavigator::Press() {
  UiSystem* ui = Ui();
  // Unlike Confirm, this presses a reachable focus even when it lies outside the top dialog. When
  // the focus can't be pressed, Confirm fails the same test and goes on to the dialog's own
  // button.
  if (Button* b = focused_.Get(); b && ui && IsReachable(*ui, *b)) {
    Click(*b);
    return;
  }
  Confirm();
}

void FocusNavigator::Confirm() {
  DialogKeys* dialog = TopDialog();
  UiSystem* ui = Ui();
  Button* f = focused_.Get();
  // A dialog need not cover the whole screen, so a reachable focus outside it still gives way to
  // the dialog's confirm.
  if (f && ui && IsReachable(*ui, *f) && (!dialog || IsAtOrBelow(&f->gameObject(), dialog->gameObject()))) {
    Click(*f);
    return;
  }
  if (dialog)
    if (Button* c = dialog->confirm.Get()) Click(*c);
}

void FocusNavigator::Back() {
  if (DialogKeys* dialog = TopDialog()) {
    // An open dialog uses up the back press even when it has no cancel button, so the screen
    // beneath does not leave.
    if (Button* c = dialog->cancel.Get()) Click(*c);
    return;
  }
  if (GameObject* target = backTarget.Get(); target && !backOperation.empty()) target->SendMessage(backOperation);
}

void FocusNavigator::Awake() {
  Inspector& inspector = engine().inspector();
  // The published lambdas hold a Ref and check it on each call, so they give an empty value once
  // this component can no longer be reached.
  Ref<FocusNavigator> self = this;
  inspector.Publish("FocusNavigator.focused", [self] {
    FocusNavigator* f = self.Get();
    return f ? InspectValue(f->focusedName()) : InspectValue{};
  });
  inspector.Publish("FocusNavigator.ringShown", [self] {
    FocusNavigator* f = self.Get();
    return f ? InspectValue(f->ringShown()) : InspectValue{};
  });
}

// The ring is a child of the canvas, not of this object, and Update no longer runs to hide it.
void FocusNavigator::OnDisable() { ShowRing(false); }

void FocusNavigator::Update() {
  InputSystem* input = engine().GetSystem<InputSystem>();
  if (!input) return;
  // Cleared before the keys are read, so a focus move in the same frame brings the ring back.
  if (!input->pointerEvents().empty()) ringWanted_ = false;  // the mouse (or a finger) took over
  if (!input->captureKeys) {
    const Vec2 direction = DirectionDown(*input);
    const bool shift = input->GetKey("left shift") || input->GetKey("right shift");
    if (direction.x != 0 || direction.y != 0)
      Move(direction);
    else if (input->GetKeyDown("tab"))
      Step(shift ? -1 : 1);
    // Not tied to the move above: with both in one frame, the newly focused button is the one
    // confirmed.
    if (input->GetKeyDown("return") || input->GetKeyDown("keypad enter"))
      Confirm();
    else if (input->GetKeyDown("pad a"))
      Press();
    if ((escapeBacks && input->GetKeyDown("escape")) || input->GetKeyDown("pad b")) Back();
  }
  // Runs each frame, even while keys are captured, since the button may have moved, been covered
  // or gone away.
  PlaceRing();
}

void FocusNavigator::ShowRing(bool shown) {
  if (GameObject* r = ring_.Get(); r && r->activeSelf() != shown) r->SetActive(shown);
}

// The ring is four bars on the focused button's canvas, drawn over everything on it.
void FocusNavigator::PlaceRing() {
  UiSystem* ui = Ui();
  Button* b = focused_.Get();
  // A screen opened over the focused button hides the ring with the button; the next move finds one.
  if (!ui || !b || !ringWanted_ || !b->gameObject().activeInHierarchy() || !IsReachable(*ui, *b)) {
    ShowRing(false);
    return;
  }
  Canvas* canvas = ui->CanvasOf(b->gameObject());
  const auto* rect = b->gameObject().GetComponent<RectTransform>();
  if (!canvas || !rect) {
    ShowRing(false);
    return;
  }
  GameObject& canvasObject = canvas->gameObject();
  GameObject* ring = ring_.Get();
  // Drawn last on its canvas; a widget added after it (rarely) makes a new ring.
  if (ring && (ring->parentObject() != &canvasObject || canvasObject.children().back().get() != ring)) {
    engine().Destroy(ring);
    ring = nullptr;
  }
  if (!ring) {
    ring = canvasObject.CreateChild("FocusRing");
    ring->AddComponent<RectTransform>();
    // This order must match the rows of `place` below, which are applied by child index.
    for (const char* side : {"Top", "Bottom", "Left", "Right"}) {
      GameObject* bar = ring->CreateChild(side);
      bar->AddComponent<RectTransform>();
      auto* image = bar->AddComponent<Image>();
      // The bars must not catch raycasts, or they could cover buttons from touches and from
      // IsReachable.
      image->raycastTarget = false;
    }
    ring_ = ring;
  }
  Vec3 corners[4];
  rect->GetWorldCorners(corners);
  const Vec2 lo = canvas->ScreenToCanvas(canvas->WorldToScreen(corners[0]));
  const Vec2 hi = canvas->ScreenToCanvas(canvas->WorldToScreen(corners[2]));
  // The margin is added on both sides: a 200 by 60 button gets a 216 by 76 ring.
  const Vec2 size{std::fabs(hi.x - lo.x) + 2 * kRingMargin, std::fabs(hi.y - lo.y) + 2 * kRingMargin};
  const Vec2 centre = (lo + hi) * 0.5f;
  const Vec2 canvasSize = RectTransform::SizeOf(canvasObject);
  const Vec2 pivot = RectTransform::PivotOf(canvasObject);
  // Shifts the centre to suit the canvas's pivot: nothing for a pivot of 0.5, 960 and 540 for a
  // pivot of 0 on a 1920 by 1080 canvas.
  ring->transform().SetLocalPosition(
      {centre.x + (0.5f - pivot.x) * canvasSize.x, centre.y + (0.5f - pivot.y) * canvasSize.y, 0});
  ring->GetComponent<RectTransform>()->sizeDelta = size;
  const float w = kRingWidth;
  // Each row is a position and a size. The bars lie inside the ring's outer edge: at 216 by 76 and
  // width 6, the top bar sits at y = 38 - 3 = 35.
  const Vec2 place[4][2] = {{{0, size.y / 2 - w / 2}, {size.x, w}},
                            {{0, -size.y / 2 + w / 2}, {size.x, w}},
                            {{-size.x / 2 + w / 2, 0}, {w, size.y}},
                            {{size.x / 2 - w / 2, 0}, {w, size.y}}};
  for (size_t i = 0; i < 4 && i < ring->children().size(); ++i) {
    GameObject& bar = *ring->children()[i];
    bar.transform().SetLocalPosition({place[i][0].x, place[i][0].y, 0});
    bar.GetComponent<RectTransform>()->sizeDelta = place[i][1];
    bar.GetComponent<Image>()->color = ringColor;
  }
  // Shown only after it is placed, so it does not appear at its old spot.
  ShowRing(true);
}

void FocusNavigator::BindOperations(OperationBinder<FocusNavigator>& b) {
  b.Add("FocusMove", &FocusNavigator::FocusMove);
  b.Add("FocusStep", &FocusNavigator::Step);
  b.Add("FocusPress", &FocusNavigator::Press);
  b.Add("FocusBack", &FocusNavigator::Back);
  b.Add("FocusConfirm", &FocusNavigator::Confirm);
}

}  // namespace cw
