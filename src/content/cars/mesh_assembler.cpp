/*
 * Gathers vertices in three parallel arrays and triangle indices in one list per sub-mesh. Whole
 * meshes and boxes are broken down into the same AddVertex and AddTriangle calls, so the arrays
 * stay equal in length and indices always count from the start of the combined mesh. Finish copies
 * the result into a Mesh and leaves the collected data as it was.
 */
#include "content/cars/mesh_assembler.h"

#include "platform/render/mesh_builder.h"

namespace cw::content {

uint32_t MeshAssembler::AddVertex(Vec3 position, Vec3 normal, Vec2 uv) {
  positions_.push_back(position);
  normals_.push_back(normal);
  uvs_.push_back(uv);
  return static_cast<uint32_t>(positions_.size() - 1);
}

void MeshAssembler::AddTriangle(int subMesh, uint32_t a, uint32_t b, uint32_t c) {
  // Grows the list on demand, so the count given to the constructor is only a minimum; using
  // sub-mesh 3 first creates empty lists before it. `subMesh` must not be negative.
  if (subMesh >= static_cast<int>(triangles_.size())) triangles_.resize(static_cast<size_t>(subMesh) + 1);
  triangles_[static_cast<size_t>(subMesh)].insert(triangles_[static_cast<size_t>(subMesh)].end(), {a, b, c});
}

void MeshAssembler::AddQuad(int subMesh, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  AddTriangle(subMesh, a, b, c);
  AddTriangle(subMesh, a, c, d);
}

void MeshAssembler::Append(const Mesh& part, int subMesh, Vec3 position, Quat rotation, Vec3 scale) {
  Mat4 m = Mat4::TRS(position, rotation, scale);
  // An odd number of negative scale factors turns triangles inside out, so their winding is
  // reversed below. Scale (-1, 1, 1) mirrors; (-1, -1, 1) is only a half turn.
  bool mirrored = scale.x * scale.y * scale.z < 0;
  // Taken before any vertex is added, because the part's indices count from its own first vertex.
  uint32_t base = static_cast<uint32_t>(positions_.size());
  const bool hasNormals = part.normals().size() == part.vertices().size();
  const bool hasUvs = part.uvs().size() == part.vertices().size();
  for (int i = 0; i < part.vertexCount(); ++i) {
    Vec3 n = hasNormals ? part.normals()[i] : Vec3::Up();
    // Normals are divided by the scale to stay perpendicular to a stretched surface: with scale
    // (2, 1, 1), (1, 1, 0) becomes (0.5, 1, 0) before normalizing. No scale factor may be zero.
    n = (rotation * Vec3{n.x / scale.x, n.y / scale.y, n.z / scale.z}).Normalized();
    AddVertex(m.MultiplyPoint(part.vertices()[i]), n, hasUvs ? part.uvs()[i] : Vec2{});
  }
  const auto& idx = part.indices();
  for (size_t t = 0; t + 2 < idx.size(); t += 3) {
    uint32_t a = base + idx[t], b = base + idx[t + 1], c = base + idx[t + 2];
    if (mirrored) std::swap(b, c);
    AddTriangle(subMesh, a, b, c);
  }
}

void MeshAssembler::AddBox(int subMesh, Vec3 size, Vec3 center, Quat rotation) {
  // The unit cube is built once and shared by every call; `size` works as the scale, so none of
  // its components may be zero.
  static const std::shared_ptr<Mesh> unit = BuildBox(Vec3::One());
  Append(*unit, subMesh, center, rotation, size);
}

std::shared_ptr<Mesh> MeshAssembler::Finish(std::string name) const {
  auto mesh = std::make_shared<Mesh>(std::move(name));
  mesh->SetVertices(positions_);
  mesh->SetNormals(normals_);
  mesh->SetUVs(uvs_);
  // Every sub-mesh is set, empty ones too, so sub-mesh i keeps material i.
  for (size_t s = 0; s < triangles_.size(); ++s) mesh->SetTriangles(triangles_[s], static_cast<int>(s));
  mesh->RecalculateBounds();
  return mesh;
}

}  // namespace cw::content
