/*
 * Triangulates by clipping ears off a ring of remaining vertex indices until three are left.
 * Clockwise input is reversed into the ring, so the corner tests can assume counter-clockwise
 * order.
 */
#include "platform/render/polygon_triangulator.h"

#include <cmath>

namespace cw {

namespace {

float Cross2(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

bool InsideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  // Counter-clockwise triangle; points on an edge count as inside, so collinear vertices never
  // let an ear swallow a neighbour.
  return Cross2(b - a, p - a) >= 0 && Cross2(c - b, p - b) >= 0 && Cross2(a - c, p - c) >= 0;
}

}  // namespace

// Sums cross products of neighbouring points; a counter-clockwise unit square gives 2.
float SignedArea2(const std::vector<Vec2>& polygon) {
  float area = 0;
  for (size_t i = 0, n = polygon.size(); i < n; ++i) area += Cross2(polygon[i], polygon[(i + 1) % n]);
  return area;
}

std::vector<uint32_t> TriangulatePolygon(const std::vector<Vec2>& polygon) {
  std::vector<uint32_t> out;
  if (polygon.size() < 3) return out;
  // Work counter-clockwise; emit clockwise.
  std::vector<uint32_t> ring(polygon.size());
  bool ccw = SignedArea2(polygon) >= 0;
  for (size_t i = 0; i < ring.size(); ++i) ring[i] = static_cast<uint32_t>(ccw ? i : ring.size() - 1 - i);

  // Bounds the search when no ear can be found; a square gets 4 * 4 + 8 = 24 tries.
  size_t guard = ring.size() * ring.size() + 8;
  size_t i = 0;
  while (ring.size() > 3 && guard-- > 0) {
    size_t n = ring.size();
    uint32_t ia = ring[(i + n - 1) % n], ib = ring[i % n], ic = ring[(i + 1) % n];
    Vec2 a = polygon[ia], b = polygon[ib], c = polygon[ic];
    // Reflex and flat corners are not ears.
    bool ear = Cross2(b - a, c - b) > 1e-12f;
    for (size_t k = 0; ear && k < n; ++k) {
      uint32_t ip = ring[k];
      if (ip == ia || ip == ib || ip == ic) continue;
      Vec2 p = polygon[ip];
      // A vertex at the same position as a corner would count as inside and block the ear.
      if ((p.x == a.x && p.y == a.y) || (p.x == b.x && p.y == b.y) || (p.x == c.x && p.y == c.y)) continue;
      if (InsideTriangle(p, a, b, c)) ear = false;
    }
    if (ear) {
      // Swapping the last two corners makes the triangle clockwise.
      out.insert(out.end(), {ia, ic, ib});
      ring.erase(ring.begin() + static_cast<long>(i % n));
      // Steps back because the cut changed the previous vertex's corner.
      i = i == 0 ? 0 : i - 1;
    } else {
      ++i;
    }
  }
  if (ring.size() == 3) out.insert(out.end(), {ring[0], ring[2], ring[1]});
  return out;
}

}  // namespace cw
