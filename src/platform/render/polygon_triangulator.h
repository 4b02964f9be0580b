#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace cw {

// Splits a simple polygon (no self-crossings; either winding; no repeated closing point) into
// triangles by ear clipping. Returns indices into `polygon`, three per triangle, each triangle
// clockwise in the x-y plane (x right, y up). Degenerate input gives as many triangles as it can.
std::vector<uint32_t> TriangulatePolygon(const std::vector<Vec2>& polygon);

// Twice the signed area; positive for a counter-clockwise polygon.
float SignedArea2(const std::vector<Vec2>& polygon);

}  // namespace cw
