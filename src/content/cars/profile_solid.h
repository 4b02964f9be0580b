#pragma once
#include <functional>
#include <vector>

#include "content/cars/mesh_assembler.h"
#include "platform/core/math.h"

namespace cw::content {

// A side silhouette pushed across the car: the profile is a closed polygon in the car's z-y plane
// (Vec2 x = z forward, y = y up), centred on x = 0. The half width may narrow with height
// (tumblehome) and the long edges are bevelled. Which material each part of the skin takes is
// the caller's: `sideSubMesh` for the two flat sides, `classify` for the strip round the profile
// (given the strip's mid point and outward normal in the z-y plane).
struct ProfileSolid {
  std::vector<Vec2> profile;
  float halfWidthBottom = 0.9f;  // m at y = yBottom
  float halfWidthTop = 0.9f;     // m at y = yTop
  float yBottom = 0;
  float yTop = 1;
  float bevel = 0.04f;       // m
  float creaseDegrees = 35;  // sharper corners of the profile stay hard
  int sideSubMesh = 0;
  std::function<int(Vec2 mid, Vec2 normal)> classify;  // null: everything on sideSubMesh

  float HalfWidthAt(float y) const;
};

void AddProfileSolid(MeshAssembler& out, const ProfileSolid& solid);

// Points along a circular arc in the z-y plane, from `fromDegrees` to `toDegrees` (0 along +z,
// 90 straight up), `steps` segments, both ends included.
void AppendArc(std::vector<Vec2>& points, Vec2 centre, float radius, float fromDegrees, float toDegrees, int steps);

}  // namespace cw::content
