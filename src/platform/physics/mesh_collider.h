#pragma once
#include <memory>

#include "platform/physics/collider.h"
#include "platform/physics/collision_mesh.h"

namespace cw {

// Triangles for static ground, roads and props. A moving body can only carry the convex hull of
// a mesh (convex = true); a concave mesh on a dynamic body is skipped with a warning.
class MeshCollider : public ColliderBehaviour<MeshCollider> {
 public:
  static constexpr std::string_view kTypeName = "MeshCollider";
  std::shared_ptr<const CollisionMesh> mesh;
  bool convex = false;

  ColliderShape Shape() const override {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Mesh;
    s.center = center;
    s.mesh = mesh.get();
    s.convex = convex;
    return s;
  }
};

}  // namespace cw
