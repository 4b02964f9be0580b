/*
 * Walks each canvas's object tree depth first and turns the enabled, visible graphics into draw
 * items with screen corners, final colour and clip box. A node is emitted before its children and
 * siblings go in order, so list order is paint order. Alpha and clip are passed down by value, so
 * one branch cannot affect its siblings. Corners come from the current transforms and rects, so
 * layout has to run first.
 */
#include "platform/ui/ui_draw_list.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/ui/alpha_group.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_cast.h"

namespace cw {

namespace {

struct Clip {
  bool on = false;
  Vec2 min, max;
};

struct Walk {
  const Canvas& canvas;
  std::vector<UiDrawItem>& out;
  // The canvas's pose, to bring world points into canvas units (its scale is uniform).
  Vec3 canvasPosition = canvas.transform().position();
  Quat canvasInverse = canvas.transform().rotation().Inverse();
  // A canvas scaled by 0.01 gives 100 units per world unit. A zero scale gives 0 instead of a
  // division by zero.
  float canvasUnitsPerWorld = canvas.transform().lossyScale().x != 0 ? 1 / canvas.transform().lossyScale().x : 0;

  // The node's rect corners on screen: its origin and axes in canvas units, then four points.
  void Corners(const GameObject& node, const Rect& r, Vec2 (&out)[4]) const {
    const Transform& t = node.transform();
    Vec3 origin = canvasInverse * (t.position() - canvasPosition) * canvasUnitsPerWorld;
    Quat relative = canvasInverse * t.rotation();
    Vec3 scale = t.lossyScale() * canvasUnitsPerWorld;
    Vec3 ax = relative * Vec3{scale.x, 0, 0};
    Vec3 ay = relative * Vec3{0, scale.y, 0};
    auto at = [&](float x, float y) {
      Vec3 c = origin + ax * x + ay * y;
      return canvas.CanvasToScreen({c.x, c.y});
    };
    out[0] = at(r.min.x, r.min.y);
    out[1] = at(r.max.x, r.min.y);
    out[2] = at(r.max.x, r.max.y);
    out[3] = at(r.min.x, r.max.y);
  }

  void Node(const GameObject& node, float alpha, Clip clip) {
    if (!node.activeSelf()) return;
    const RectTransform* rect = nullptr;
    const ScrollView* view = nullptr;
    bool drawsHere = false;
    // Components are scanned to the end before anything is emitted, so an AlphaGroup fades
    // graphics on its own node even when it is listed after them.
    for (auto& c : node.components()) {
      const Component* component = c.get();
      if (auto* rt = UiAs<RectTransform>(component)) {
        rect = rt;
      } else if (auto* group = UiAs<AlphaGroup>(component)) {
        if (group->enabled()) alpha *= Clamp01(group->alpha);
      } else if (auto* v = UiAs<ScrollView>(component)) {
        if (v->enabled() && v->clip) view = v;
      } else if (UiGraphic(component)) {
        drawsHere = true;
      }
    }
    if (rect && (drawsHere || view)) {
      Vec2 corners[4];
      Corners(node, rect->rect(), corners);
      // Emitted before the clip is narrowed: a scroll view's own background is cut by the views
      // above it, not by its own viewport.
      if (drawsHere) Emit(node, corners, alpha, clip);
      if (view) clip = Narrow(clip, corners);
    }
    for (auto& child : node.children()) Node(*child, alpha, clip);
  }

  void Emit(const GameObject& node, const Vec2 (&corners)[4], float alpha, const Clip& clip) {
    for (auto& c : node.components()) {
      const Graphic* g = UiGraphic(c.get());
      if (!g || !g->enabled()) continue;
      Color color{g->color.r * g->tint.r, g->color.g * g->tint.g, g->color.b * g->tint.b,
                  g->color.a * g->tint.a * alpha};
      if (color.a <= 0) continue;
      UiDrawItem item;
      item.graphic = g;
      std::copy(corners, corners + 4, item.corners);
      item.color = color;
      item.clipped = clip.on;
      item.clipMin = clip.min;
      item.clipMax = clip.max;
      out.push_back(item);
    }
  }

  // Intersects the inherited clip with the bounding box of the corners, so a rotated viewport
  // clips to its upright box. An inherited x range of 0 to 100 and a view from 50 to 150 leave 50
  // to 100.
  static Clip Narrow(const Clip& clip, const Vec2 (&corners)[4]) {
    Vec2 lo = corners[0], hi = corners[0];
    for (auto& p : corners) {
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    if (clip.on) {
      lo = {std::max(lo.x, clip.min.x), std::max(lo.y, clip.min.y)};
      hi = {std::min(hi.x, clip.max.x), std::min(hi.y, clip.max.y)};
    }
    return {true, lo, hi};
  }
};

}  // namespace

void UiDrawList::Collect(const std::vector<Canvas*>& canvases, std::vector<UiDrawItem>& out) {
  out.clear();
  for (Canvas* canvas : canvases) {
    Walk walk{*canvas, out};
    for (auto& child : canvas->gameObject().children()) walk.Node(*child, 1, {});
  }
}

}  // namespace cw
