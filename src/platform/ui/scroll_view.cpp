/*
 * Scrolls a row by changing only the local x of its content object. Drag events move the row
 * directly, and LateUpdate then does one of three things in order of priority: measure the drag
 * speed, spring towards a chosen item, or coast on momentum. Releasing a drag turns the measured
 * speed into momentum, or into a centring target. The limits are recomputed from the active
 * children whenever they are needed, so items may be added, hidden or resized between frames.
 */
#include "platform/ui/scroll_view.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/ui/rect_transform.h"

namespace cw {

namespace {

// An item's centre x in its parent's (the row's) space.
float ItemCenterX(const GameObject& item) {
  const Transform& t = item.transform();
  float x = t.localPosition().x;
  if (auto* rt = item.GetComponent<RectTransform>()) x += rt->rect().center().x * t.localScale().x;
  return x;
}

void ItemExtent(const GameObject& item, float& lo, float& hi) {
  const Transform& t = item.transform();
  float x = t.localPosition().x;
  lo = hi = x;
  if (auto* rt = item.GetComponent<RectTransform>()) {
    Rect r = rt->rect();
    float s = t.localScale().x;
    // A negative scale swaps the edges, so min and max keep lo at or below hi.
    lo = x + std::min(r.min.x * s, r.max.x * s);
    hi = x + std::max(r.min.x * s, r.max.x * s);
  }
}

Rect ViewRect(const GameObject& view) {
  auto* rt = view.GetComponent<RectTransform>();
  return rt ? rt->rect() : Rect{};
}

}  // namespace

GameObject* ScrollView::Content() const {
  if (GameObject* c = content.Get()) return c;
  auto& children = gameObject().children();
  return children.empty() ? nullptr : children.front().get();
}

float ScrollView::ContentX() const {
  GameObject* c = Content();
  return c ? c->transform().localPosition().x : 0;
}

void ScrollView::SetContentX(float x) {
  GameObject* c = Content();
  if (!c) return;
  Vec3 p = c->transform().localPosition();
  p.x = x;
  c->transform().SetLocalPosition(p);
}

float ScrollView::CenteringX(GameObject& item) const {
  GameObject* c = Content();
  float scale = c ? c->transform().localScale().x : 1;
  // Solves content x + scale × item centre = view centre: with the view centre at 0, scale 1 and
  // an item centred at 300, the row goes to -300.
  return ViewRect(gameObject()).center().x - scale * ItemCenterX(item);
}

bool ScrollView::Range(float& at0, float& at1) const {
  GameObject* c = Content();
  if (!c) return false;
  GameObject* first = nullptr;
  GameObject* last = nullptr;
  float lo = 0, hi = 0;
  for (auto& child : c->children()) {
    // Inactive items count for nothing here, so hiding the last one shortens the row.
    if (!child->activeSelf()) continue;
    float l, h;
    ItemExtent(*child, l, h);
    lo = first ? std::min(lo, l) : l;
    hi = first ? std::max(hi, h) : h;
    if (!first || ItemCenterX(*child) < ItemCenterX(*first)) first = child.get();
    if (!last || ItemCenterX(*child) > ItemCenterX(*last)) last = child.get();
  }
  if (!first) return false;
  if (centerOnChild) {
    at0 = CenteringX(*first);
    at1 = CenteringX(*last);
    return true;
  }
  float scale = c->transform().localScale().x;
  Rect view = ViewRect(gameObject());
  at0 = view.min.x - scale * lo;
  // For a view of -200..200, a row spanning 0..1000 at scale 1 gives at0 = -200 and at1 = -800;
  // one spanning 0..300 would give -100, so min holds it at -200.
  at1 = std::min(at0, view.max.x - scale * hi);  // a row narrower than the view does not scroll
  return true;
}

float ScrollView::ClampToRange(float x) const {
  float at0, at1;
  if (!Range(at0, at1)) return x;
  // At a positive scale at1 is not above at0, since later items come into view as the row moves
  // left, so the bounds are sorted before clamping.
  return Clamp(x, std::min(at0, at1), std::max(at0, at1));
}

float ScrollView::normalizedPosition() const {
  float at0, at1;
  // Equal ends mean a row that cannot scroll, and would divide by zero below.
  if (!Range(at0, at1) || at0 == at1) return 0;
  return (ContentX() - at0) / (at1 - at0);
}

void ScrollView::SetNormalizedPosition(float t) {
  float at0, at1;
  if (!Range(at0, at1)) return;
  centering_ = false;
  currentMomentum = {};
  SetContentX(LerpUnclamped(at0, at1, Clamp01(t)));
  // Moves the baseline along, so that a jump made during a drag is not measured as drag speed.
  lastContentX_ = ContentX();
}

GameObject* ScrollView::NearestItem(float contentX) const {
  GameObject* c = Content();
  if (!c) return nullptr;
  GameObject* best = nullptr;
  float bestDistance = 0;
  for (auto& child : c->children()) {
    if (!child->activeSelf()) continue;
    float d = std::fabs(CenteringX(*child) - contentX);
    if (!best || d < bestDistance) {
      best = child.get();
      bestDistance = d;
    }
  }
  return best;
}

void ScrollView::CenterOn(GameObject& item, bool immediately) {
  currentMomentum = {};
  centered_ = &item;
  centerTargetX_ = CenteringX(item);
  centering_ = !immediately;
  if (immediately) {
    SetContentX(centerTargetX_);
    lastContentX_ = centerTargetX_;
  }
  // Called last, so a listener already sees the new centred object and centring state.
  onCenter.Invoke(&item);
}

bool ScrollView::ViewportContains(Vec3 world) const {
  auto* rt = gameObject().GetComponent<RectTransform>();
  return !rt || rt->ContainsWorldPoint(world);
}

void ScrollView::OnDragStart(const PointerEvent&) {
  dragging_ = true;
  centering_ = false;
  currentMomentum = {};
  dragVelocity_ = 0;
  lastContentX_ = ContentX();
}

void ScrollView::OnDrag(const PointerEvent& e) {
  if (!dragging_) return;
  const Transform& t = transform();
  // Converts both ends of the movement and subtracts them, which cancels the view's position and
  // leaves the distance in its local units, whatever the canvas scale.
  float dx = t.InverseTransformPoint(e.worldPosition).x - t.InverseTransformPoint(e.worldPosition - e.worldDelta).x;
  SetContentX(ClampToRange(ContentX() + dx));
}

void ScrollView::OnDragEnd(const PointerEvent&) {
  if (!dragging_) return;
  dragging_ = false;
  // A drag speed of 1000 with momentumAmount 35 leaves 1000 × 35 × 0.02 = 700.
  currentMomentum = {dragVelocity_ * momentumAmount * 0.02f, 0};
  if (!centerOnChild) return;
  // Centre on the item nearest to where the momentum would have carried the row.
  float travel = deceleration > 0 && deceleration < 1 ? currentMomentum.x / -std::log(deceleration) : 0;
  // Momentum v decaying by a share d per second travels v / -ln(d) in total: 700 at 0.135 covers
  // about 350. CenterOn then clears the momentum, so the spring alone moves the row.
  if (GameObject* item = NearestItem(ClampToRange(ContentX() + travel))) CenterOn(*item);
}

void ScrollView::LateUpdate() {
  float dt = engine().time().unscaledDeltaTime;
  float x = ContentX();
  if (dragging_) {
    // Blends in the newest speed by dt × 10, so 20 % at 0.02 s and all of it from 0.1 s. A finger
    // that stops before lifting lets the speed fade, and so does not fling the row.
    if (dt > 0) dragVelocity_ = LerpUnclamped(dragVelocity_, (x - lastContentX_) / dt, std::min(1.0f, dt * 10));
  } else if (centering_) {
    // The exponential closes the same share of the gap per second at any frame rate: with strength
    // 8, about 55 % in 0.1 s. It would never quite arrive, hence the snap below half a unit.
    x += (centerTargetX_ - x) * (1 - std::exp(-springStrength * dt));
    if (std::fabs(centerTargetX_ - x) < 0.5f) {
      x = centerTargetX_;
      centering_ = false;
    }
    SetContentX(x);
  } else if (std::fabs(currentMomentum.x) > 1) {
    float wanted = x + currentMomentum.x * dt;
    float moved = ClampToRange(wanted);
    SetContentX(moved);
    // The end of the row stops it.
    currentMomentum = moved != wanted ? Vec2{} : currentMomentum * std::pow(deceleration, dt);
  } else {
    currentMomentum = {};
  }
  lastContentX_ = ContentX();
}

void ScrollView::OnDisable() {
  dragging_ = false;
  currentMomentum = {};
}

}  // namespace cw
