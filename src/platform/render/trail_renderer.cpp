/*
 * Records where a moving object has been as a list of timed points, oldest first. LateUpdate drops
 * expired points, then adds one if the object is emitting and has moved far enough; Age01 measures
 * against the time of that last update.
 */
#include "platform/render/trail_renderer.h"

#include <algorithm>

#include "platform/core/engine.h"

namespace cw {

float TrailRenderer::Age01(const Point& p) const { return time > 0 ? Clamp01((now_ - p.birthTime) / time) : 1.0f; }

void TrailRenderer::LateUpdate() {
  now_ = TimeOf(*this).time;
  // Points are in birth order, so the expired ones all lie before the first live one.
  auto expired =
      std::find_if(points_.begin(), points_.end(), [&](const Point& p) { return now_ - p.birthTime < time; });
  points_.erase(points_.begin(), expired);
  // Checked after the expiry, so a trail that stopped emitting still fades away.
  if (!emitting) return;
  Vec3 here = transform().position();
  if (!points_.empty() && Distance(points_.back().position, here) < minVertexDistance) return;
  if (points_.capacity() < static_cast<size_t>(maxPoints)) points_.reserve(static_cast<size_t>(std::max(maxPoints, 2)));
  if (static_cast<int>(points_.size()) >= std::max(maxPoints, 2)) points_.erase(points_.begin());
  points_.push_back({here, now_});
}

Bounds TrailRenderer::bounds() const {
  if (points_.empty()) return {transform().position(), {}};
  Bounds b{points_[0].position, {}};
  for (const Point& p : points_) b.Encapsulate(p.position);
  float pad = std::max(startWidth, endWidth) * 0.5f;
  b.extents += Vec3{pad, pad, pad};
  return b;
}

}  // namespace cw
