#pragma once
#include <memory>

#include "platform/core/math.h"

namespace cw {

class Mesh;

// Mesh booleans on closed meshes through BSP trees (planes from the triangles, split polygons).
// Each result keeps the sub-meshes: the target's come first with their indices, the brush's
// follow, so a renderer draws cut faces with the brush's materials. Meshes are in the space the
// caller gives (pass world-space copies for objects placed apart).
class Csg {
 public:
  // Points nearer a plane than this count as on it.
  static void SetTolerance(float tolerance);
  static float tolerance();

  static std::shared_ptr<Mesh> Subtract(const Mesh& target, const Mesh& brush);
  static std::shared_ptr<Mesh> Union(const Mesh& a, const Mesh& b);
  static std::shared_ptr<Mesh> Intersect(const Mesh& a, const Mesh& b);

  // A copy of `mesh` with every vertex and normal taken through `transform` (world placement).
  static std::shared_ptr<Mesh> Transformed(const Mesh& mesh, const Mat4& transform);
};

}  // namespace cw
