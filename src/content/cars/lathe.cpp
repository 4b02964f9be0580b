/*
 * Sweeps a profile around the x axis, one profile segment at a time. Each segment gets its own two
 * rings of vertices, so neighbouring segments share positions but can carry different normals,
 * which is what allows hard corners. Normals and winding both derive from the segment's direction,
 * so the order of the profile points decides which side is the outside.
 */
#include "content/cars/lathe.h"

#include <cmath>

namespace cw::content {

namespace {
// Turns the direction a to b by 90° and normalizes it: from (0, 1) to (2, 1) it gives (0, 1), away
// from the axis. Points too close together have no direction and get (0, 1) instead of a division
// by zero.
Vec2 SegmentNormal(LathePoint a, LathePoint b) {
  Vec2 n{-(b.r - a.r), b.x - a.x};
  float l = n.Length();
  return l > 1e-7f ? n * (1.0f / l) : Vec2{0, 1};
}
float Dot2(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
}  // namespace

void AddLathe(MeshAssembler& out, int subMesh, const std::vector<LathePoint>& profile, int segments, Vec3 offset,
              float creaseDegrees, float phase) {
  if (profile.size() < 2 || segments < 3) return;
  const float creaseCos = std::cos(creaseDegrees * kDeg2Rad);
  const size_t n = profile.size();
  float length = 0;
  // Running length along the profile, used for v so that texture density stays even when points
  // are unevenly spaced.
  std::vector<float> along(n, 0);
  for (size_t i = 1; i < n; ++i) {
    length += std::hypot(profile[i].x - profile[i - 1].x, profile[i].r - profile[i - 1].r);
    along[i] = length;
  }
  for (size_t s = 0; s + 1 < n; ++s) {
    LathePoint a = profile[s], b = profile[s + 1];
    if (std::fabs(a.x - b.x) < 1e-7f && std::fabs(a.r - b.r) < 1e-7f) continue;
    Vec2 own = SegmentNormal(a, b);
    // Smooth into a neighbour unless the corner is sharp.
    Vec2 na = own, nb = own;
    if (s > 0) {
      Vec2 prev = SegmentNormal(profile[s - 1], a);
      // Both normals have unit length, so their dot product is the cosine of the corner's angle.
      // At the default 40° the limit is about 0.77: a 90° corner gives 0 and stays hard. The
      // average is not unit length; the vertices normalize it.
      if (Dot2(prev, own) > creaseCos) na = (prev + own) * 0.5f;
    }
    if (s + 2 < n) {
      Vec2 next = SegmentNormal(b, profile[s + 2]);
      if (Dot2(next, own) > creaseCos) nb = (next + own) * 0.5f;
    }
    const float va = length > 0 ? along[s] / length : 0, vb = length > 0 ? along[s + 1] / length : 1;
    std::vector<uint32_t> ringA, ringB;
    // One vertex more than there are facets: the last repeats the first position but with u = 1,
    // so the texture does not run backwards across the closing facet.
    for (int k = 0; k <= segments; ++k) {
      float t = (static_cast<float>(k) / static_cast<float>(segments)) * 2 * kPi + phase * kDeg2Rad;
      float c = std::cos(t), sn = std::sin(t);
      float u = static_cast<float>(k) / static_cast<float>(segments);
      ringA.push_back(
          out.AddVertex(offset + Vec3{a.x, a.r * c, a.r * sn}, Vec3{na.x, na.y * c, na.y * sn}.Normalized(), {u, va}));
      ringB.push_back(
          out.AddVertex(offset + Vec3{b.x, b.r * c, b.r * sn}, Vec3{nb.x, nb.y * c, nb.y * sn}.Normalized(), {u, vb}));
    }
    // Wind each facet to face along its normal.
    Vec3 p0{a.x, a.r, 0}, p1{b.x, b.r, 0};
    float t1 = 2 * kPi / static_cast<float>(segments);
    Vec3 p2{b.x, b.r * std::cos(t1), b.r * std::sin(t1)};
    Vec3 q2{a.x, a.r * std::cos(t1), a.r * std::sin(t1)};
    Vec3 facetNormal = Cross(p1 - p0, p2 - p0);
    // When b lies on the axis, p1 and p2 coincide and the first triangle has no area, so the
    // quad's other half supplies the normal.
    if (facetNormal.SqrLength() < 1e-14f) facetNormal = Cross(p2 - p0, q2 - p0);
    // One test serves the whole ring, since turning a facet about the axis does not change its
    // winding; phase and offset can be left out for the same reason.
    bool flip = Dot(facetNormal, Vec3{own.x, own.y, 0}) < 0;
    for (int k = 0; k < segments; ++k) {
      uint32_t i0 = ringA[k], i1 = ringB[k], i2 = ringB[k + 1], i3 = ringA[k + 1];
      if (flip)
        out.AddQuad(subMesh, i0, i3, i2, i1);
      else
        out.AddQuad(subMesh, i0, i1, i2, i3);
    }
  }
}

}  // namespace cw::content
