/*
 * Turns a side silhouette into a closed, bevelled solid by sweeping it across the car.
 * AddProfileSolid first puts the polygon in counter-clockwise order, since the normals and
 * windings after it depend on that, then derives edge normals, vertex normals and an inset
 * outline. One pass over the edges emits the strip and both bevels, and a last pass fills the two
 * sides from the inset outline. HalfWidthAt supplies the width at each height, so the parts meet.
 */
#include "content/cars/profile_solid.h"

#include <algorithm>
#include <cmath>

#include "platform/render/polygon_triangulator.h"

namespace cw::content {

namespace {
float Dot2(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
Vec2 Normalized2(Vec2 v) {
  float l = v.Length();
  return l > 1e-7f ? v * (1.0f / l) : Vec2{0, 1};
}
// Outward normal of edge a→b of a counter-clockwise polygon.
Vec2 EdgeNormal(Vec2 a, Vec2 b) { return Normalized2({b.y - a.y, -(b.x - a.x)}); }
Vec3 ToCar(float x, Vec2 p) { return {x, p.y, p.x}; }
}  // namespace

float ProfileSolid::HalfWidthAt(float y) const {
  if (yTop <= yBottom) return halfWidthBottom;
  float t = Clamp01((y - yBottom) / (yTop - yBottom));
  return halfWidthBottom + (halfWidthTop - halfWidthBottom) * t;
}

// The step count is a divisor and must be at least 1. From 0 to 90 degrees in 3 steps gives four
// points, at 0, 30, 60 and 90.
void AppendArc(std::vector<Vec2>& points, Vec2 centre, float radius, float fromDegrees, float toDegrees, int steps) {
  for (int i = 0; i <= steps; ++i) {
    float a = (fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / static_cast<float>(steps)) * kDeg2Rad;
    points.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
  }
}

void AddProfileSolid(MeshAssembler& out, const ProfileSolid& s) {
  std::vector<Vec2> p = s.profile;
  if (p.size() < 3) return;
  if (SignedArea2(p) < 0) std::reverse(p.begin(), p.end());
  const size_t n = p.size();
  const float creaseCos = std::cos(s.creaseDegrees * kDeg2Rad);

  Vec2 lo = p[0], hi = p[0];
  for (Vec2 q : p) {
    lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
    hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
  }
  // The floor keeps the UV divisions finite for a profile with no extent along one axis.
  const Vec2 span{std::max(hi.x - lo.x, 1e-3f), std::max(hi.y - lo.y, 1e-3f)};
  const float maxHalf = std::max(s.halfWidthBottom, s.halfWidthTop);
  auto sideUv = [&](Vec2 q) { return Vec2{(q.x - lo.x) / span.x, (q.y - lo.y) / span.y}; };

  std::vector<Vec2> edgeNormal(n), vertexNormal(n), inset(n);
  for (size_t i = 0; i < n; ++i) edgeNormal[i] = EdgeNormal(p[i], p[(i + 1) % n]);
  for (size_t i = 0; i < n; ++i) {
    Vec2 before = edgeNormal[(i + n - 1) % n], after = edgeNormal[i];
    vertexNormal[i] = Normalized2(before + after);
    // The dot product is the cosine of half the turn, so dividing by it keeps the inset edges a
    // full bevel away from the original ones. At a right angle, 0.04 / 0.707 moves the point 0.057
    // along the diagonal, which is 0.04 from both edges. The floor of 0.5 limits the shift at
    // sharp points to twice the bevel.
    float miter = std::max(0.5f, Dot2(vertexNormal[i], after));
    inset[i] = p[i] - vertexNormal[i] * (s.bevel / miter);
  }

  // The strip round the profile, and the bevels that join it to the sides.
  for (size_t i = 0; i < n; ++i) {
    size_t j = (i + 1) % n;
    Vec2 a = p[i], b = p[j];
    if ((b - a).Length() < 1e-6f) continue;
    Vec2 own = edgeNormal[i];
    // A larger dot product means a gentler turn. With a 35 degree crease the limit is about 0.819:
    // a 30 degree turn (0.866) shares the averaged normal, a 45 degree turn (0.707) keeps the
    // edge's own.
    Vec2 na = Dot2(edgeNormal[(i + n - 1) % n], own) > creaseCos ? vertexNormal[i] : own;
    Vec2 nb = Dot2(edgeNormal[j], own) > creaseCos ? vertexNormal[j] : own;
    int sub = s.classify ? s.classify((a + b) * 0.5f, own) : s.sideSubMesh;

    // The strip stops one bevel short of the full width, and the bevel covers the rest while
    // moving in to the inset outline.
    float wa = s.HalfWidthAt(a.y) - s.bevel, wb = s.HalfWidthAt(b.y) - s.bevel;
    Vec3 nA{0, na.y, na.x}, nB{0, nb.y, nb.x};
    float ua = (a.x - lo.x) / span.x, ub = (b.x - lo.x) / span.x;
    auto vOf = [&](float x) { return 0.5f + x / (2 * maxHalf); };
    uint32_t la = out.AddVertex(ToCar(-wa, a), nA, {ua, vOf(-wa)});
    uint32_t lb = out.AddVertex(ToCar(-wb, b), nB, {ub, vOf(-wb)});
    uint32_t rb = out.AddVertex(ToCar(wb, b), nB, {ub, vOf(wb)});
    uint32_t ra = out.AddVertex(ToCar(wa, a), nA, {ua, vOf(wa)});
    // Counter-clockwise profile: seen from outside, a→b runs to the left, so this order faces out.
    out.AddQuad(sub, la, ra, rb, lb);

    for (float side : {-1.0f, 1.0f}) {
      float dw = (s.halfWidthTop - s.halfWidthBottom) / std::max(s.yTop - s.yBottom, 1e-3f);
      // A body that narrows upwards has a negative slope, which tips the normal up: 0.2 m lost
      // over 1 m gives (side, 0.2, 0) before normalizing.
      Vec3 sideNormal = Vec3{side, -dw, 0}.Normalized();
      Vec3 bevelA = (sideNormal + nA).Normalized(), bevelB = (sideNormal + nB).Normalized();
      Vec2 ia = inset[i], ib = inset[j];
      uint32_t oa = out.AddVertex(ToCar(side * wa, a), bevelA, {ua, vOf(side * wa)});
      uint32_t ob = out.AddVertex(ToCar(side * wb, b), bevelB, {ub, vOf(side * wb)});
      // Position and UV use the same formulas as the flat side's vertices below, so the bevel
      // closes against it without a gap.
      uint32_t ib3 = out.AddVertex(ToCar(side * s.HalfWidthAt(ib.y), ib), bevelB, sideUv(ib));
      uint32_t ia3 = out.AddVertex(ToCar(side * s.HalfWidthAt(ia.y), ia), bevelA, sideUv(ia));
      if (side < 0)
        out.AddQuad(sub, oa, ob, ib3, ia3);
      else
        out.AddQuad(sub, ia3, ib3, ob, oa);
    }
  }

  // The flat sides.
  std::vector<uint32_t> tris = TriangulatePolygon(inset);  // clockwise in the z-y plane
  float dw = (s.halfWidthTop - s.halfWidthBottom) / std::max(s.yTop - s.yBottom, 1e-3f);
  for (float side : {-1.0f, 1.0f}) {
    Vec3 normal = Vec3{side, -dw, 0}.Normalized();
    // The sides get their own vertices, as they need the flat normal and not the bevel's blended
    // one.
    std::vector<uint32_t> ids(n);
    for (size_t i = 0; i < n; ++i)
      ids[i] = out.AddVertex(ToCar(side * s.HalfWidthAt(inset[i].y), inset[i]), normal, sideUv(inset[i]));
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
      uint32_t a = ids[tris[t]], b = ids[tris[t + 1]], c = ids[tris[t + 2]];
      // The triangulation is clockwise in the z-y plane, which is clockwise seen from +x: the
      // right side takes the triangles as they come, the left side reversed.
      if (side < 0)
        out.AddTriangle(s.sideSubMesh, a, c, b);
      else
        out.AddTriangle(s.sideSubMesh, a, b, c);
    }
  }
}

}  // namespace cw::content
