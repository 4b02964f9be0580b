#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/resources/asset.h"

namespace cw {

namespace physics_detail {
struct BakedMesh;
}

// Triangles for a MeshCollider: terrain, roads, props. Shared between colliders like any asset;
// its collision tree is built once, on first use, so the arrays must not change after that.
class CollisionMesh : public Asset {
 public:
  CollisionMesh(std::string name, std::vector<Vec3> vertices, std::vector<uint32_t> indices);
  ~CollisionMesh() override;

  const std::vector<Vec3>& vertices() const { return vertices_; }    // m, object space
  const std::vector<uint32_t>& indices() const { return indices_; }  // three per triangle
  int triangleCount() const { return static_cast<int>(indices_.size() / 3); }
  // False (and logged once) when the arrays cannot form triangles: such a mesh collides with nothing.
  bool IsValid() const { return valid_; }

  // Physics side: the baked tree, built on first call.
  const std::shared_ptr<physics_detail::BakedMesh>& Baked() const;
  bool IsBaked() const { return baked_ != nullptr; }
  // Bakes the meshes not baked yet, several at once on worker threads when there is enough work
  // (a world's ground and roads); the trees are the same as baked one by one on first use. Must
  // not run while another thread uses these meshes.
  static void BakeAll(std::vector<const CollisionMesh*> meshes);

 private:
  std::vector<Vec3> vertices_;
  std::vector<uint32_t> indices_;
  bool valid_ = false;
  mutable std::shared_ptr<physics_detail::BakedMesh> baked_;
};

}  // namespace cw
