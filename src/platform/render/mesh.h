#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/bounds.h"
#include "platform/resources/asset.h"

namespace cw {

// Triangle geometry shared by every filter that shows it. Triangles wind clockwise seen from
// their front (as usual in a left-handed frame), so a face normal is Cross(b - a, c - a); the
// window draws with clockwise front faces. Each sub-mesh is drawn with the renderer's material of
// the same index.
class Mesh : public Asset {
 public:
  explicit Mesh(std::string name = {}) : Asset(std::move(name)) {}

  const std::vector<Vec3>& vertices() const { return vertices_; }
  const std::vector<Vec3>& normals() const { return normals_; }
  const std::vector<Vec2>& uvs() const { return uvs_; }
  // All triangles of all sub-meshes, three indices each.
  const std::vector<uint32_t>& indices() const { return indices_; }

  // Replacing the vertices drops normals and uvs of a different count (they no longer match).
  void SetVertices(std::vector<Vec3> vertices);
  void SetNormals(std::vector<Vec3> normals);
  void SetUVs(std::vector<Vec2> uvs);
  // Sets one sub-mesh's triangles. Out-of-range indices or a count that is not a multiple of
  // three are refused with a log line and leave the mesh as it was; returns whether it was set.
  bool SetTriangles(const std::vector<uint32_t>& indices, int subMesh = 0);
  void Clear();
  // Adds vertices with their normals (and uvs: kept when the mesh has them or `uvs` is given,
  // missing ones reading as (0, 0)) and triangles over them, indices counted from the first new
  // vertex, to the end of sub-mesh `subMesh`; the bounds grow to match. Done in place, so building
  // a large mesh piece by piece costs only the pieces. A mesh without normals gets smooth ones first.
  void Append(const std::vector<Vec3>& vertices, const std::vector<Vec3>& normals, const std::vector<Vec2>& uvs,
              const std::vector<uint32_t>& triangles, int subMesh = 0);

  int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
  // The index range [start, start + count) of one sub-mesh within indices().
  struct SubMesh {
    uint32_t start = 0;
    uint32_t count = 0;
  };
  SubMesh subMesh(int index) const;
  std::vector<uint32_t> GetTriangles(int subMesh) const;

  int vertexCount() const { return static_cast<int>(released_ ? releasedVertices_ : vertices_.size()); }
  int triangleCount() const { return static_cast<int>((released_ ? releasedIndices_ : indices_.size()) / 3); }

  // A mesh that is only drawn: once it is in a scene nothing reads its arrays (its collider and
  // the world's pictures are made from other copies). The window then lets the arrays go once it
  // has uploaded them (a software renderer's copy is in our memory too), keeping the counts,
  // sub-mesh ranges and bounds; a headless run keeps them.
  void MarkRenderOnly() { renderOnly_ = true; }
  bool renderOnly() const { return renderOnly_; }
  // False while a render-only mesh's arrays are with the window: they read empty, and edits are
  // refused with a log line.
  bool isReadable() const { return !released_; }
  // For the window, once it holds the arrays: lets them go if the mesh is render-only.
  bool ReleaseArrays();
  // For the window before its buffers go: the arrays as it uploaded them (normals and uvs the
  // mesh did not have are dropped again).
  void RestoreArrays(std::vector<Vec3> vertices, std::vector<Vec3> normals, std::vector<Vec2> uvs,
                     std::vector<uint32_t> indices);
  // Gives back the room the arrays grew into while the mesh was built piece by piece.
  void ShrinkToFit();
  const Bounds& bounds() const { return bounds_; }

  void RecalculateBounds();
  // Smooth normals over shared vertices (split vertices keep hard edges), each face weighted by
  // its angle at the vertex, so how quads are split into triangles does not tilt them.
  void RecalculateNormals();
  // The same for raw buffers: fills normals[i] for every vertex from `firstVertex` on, from the
  // triangles in indices[firstIndex...].
  static void SmoothNormals(const std::vector<Vec3>& positions, const std::vector<uint32_t>& indices,
                            std::vector<Vec3>& normals, size_t firstVertex = 0, size_t firstIndex = 0);

  // Counts every change, so a renderer backend knows when to upload the buffers again.
  uint64_t revision() const { return revision_; }

 private:
  std::vector<Vec3> vertices_;
  std::vector<Vec3> normals_;
  std::vector<Vec2> uvs_;
  std::vector<uint32_t> indices_;
  std::vector<SubMesh> subMeshes_;
  Bounds bounds_;
  Vec3 boundsMin_, boundsMax_;  // what bounds_ was made from, while it matches the vertices
  bool boundsCurrent_ = false;
  uint64_t revision_ = 1;
  bool renderOnly_ = false, released_ = false;
  bool releasedNormals_ = false, releasedUvs_ = false;  // what the released arrays held
  size_t releasedVertices_ = 0, releasedIndices_ = 0;
  bool Released(const char* edit) const;
};

}  // namespace cw
