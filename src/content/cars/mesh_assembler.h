#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/mesh.h"

namespace cw::content {

// Collects pieces into one mesh with several sub-meshes (one per material), without copying the
// growing mesh for every piece the way appending to a finished Mesh would.
class MeshAssembler {
 public:
  explicit MeshAssembler(int subMeshCount = 1) : triangles_(static_cast<size_t>(subMeshCount)) {}

  uint32_t AddVertex(Vec3 position, Vec3 normal, Vec2 uv);
  // Triangle wound clockwise seen from its front.
  void AddTriangle(int subMesh, uint32_t a, uint32_t b, uint32_t c);
  // Clockwise quad a-b-c-d seen from its front.
  void AddQuad(int subMesh, uint32_t a, uint32_t b, uint32_t c, uint32_t d);
  // A whole mesh, placed; its sub-mesh 0 (or all of them merged) goes to `subMesh`.
  void Append(const Mesh& part, int subMesh, Vec3 position = {}, Quat rotation = {}, Vec3 scale = Vec3::One());
  // A hard-edged box turned by `rotation` about its centre.
  void AddBox(int subMesh, Vec3 size, Vec3 center, Quat rotation = {});

  int vertexCount() const { return static_cast<int>(positions_.size()); }
  std::shared_ptr<Mesh> Finish(std::string name) const;

 private:
  std::vector<Vec3> positions_;
  std::vector<Vec3> normals_;
  std::vector<Vec2> uvs_;
  std::vector<std::vector<uint32_t>> triangles_;
};

}  // namespace cw::content
