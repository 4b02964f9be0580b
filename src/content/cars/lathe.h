#pragma once
#include <vector>

#include "content/cars/mesh_assembler.h"
#include "platform/core/math.h"

namespace cw::content {

// A point of a lathe profile: x along the axis, r the distance from it.
struct LathePoint {
  float x = 0;
  float r = 0;
};

// Turns an open profile about the x axis into a surface of `segments` facets: tyres, rim barrels,
// brake discs, exhaust tips. Walking the profile, its outside is where (−dr, dx) points, so a
// profile walked towards +x at constant r faces away from the axis. Corners sharper than
// `creaseDegrees` stay hard. `phase` turns the seam (degrees about x).
void AddLathe(MeshAssembler& out, int subMesh, const std::vector<LathePoint>& profile, int segments, Vec3 offset = {},
              float creaseDegrees = 40, float phase = 0);

}  // namespace cw::content
