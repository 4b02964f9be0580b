/*
 * Turns a texture into a terrain mesh on the object's mesh filter. Start and the RebuildTerrain
 * flag both go through Build, which checks the texture, has BuildMesh make the geometry and then
 * replaces the filter's mesh.
 */
#include "game/props/mesh_from_height_map.h"

#include <algorithm>

#include "game/props/prop_state.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/texture.h"

namespace cw::game {

void MeshFromHeightMap::Start() { Build(); }

void MeshFromHeightMap::Update() {
  if (!RebuildTerrain) return;
  // Cleared whatever Build returns, so an unreadable map logs one error per request, not one per
  // frame.
  RebuildTerrain = false;
  Build();
}

bool MeshFromHeightMap::Build() {
  if (!HeightMap) return false;
  if (!HeightMap->isReadable()) {
    LogError("MeshFromHeightMap: the height map '{}' is not readable", HeightMap->name());
    return false;
  }
  std::shared_ptr<Mesh> mesh = BuildMesh(*HeightMap, MaxHeight, transform().position());
  VertCount = mesh->vertexCount();
  MeshFilter* filter = gameObject().GetComponent<MeshFilter>();
  if (!filter) filter = gameObject().AddComponent<MeshFilter>();
  filter->sharedMesh = std::move(mesh);
  return true;
}

std::shared_ptr<Mesh> MeshFromHeightMap::BuildMesh(const Texture& heightMap, float maxHeight, Vec3 origin) {
  const int w = heightMap.width(), h = heightMap.height();
  std::vector<Vec3> vertices(static_cast<size_t>(w) * h);
  std::vector<Vec2> uvs(vertices.size());
  for (int j = 0; j < h; ++j) {
    for (int i = 0; i < w; ++i) {
      size_t n = static_cast<size_t>(i) + static_cast<size_t>(j) * w;
      float red = std::clamp(heightMap.GetPixel(i, j).r, 0.0f, 1.0f);
      // Rows run along x and columns along z: in a 4×4 map with its origin at zero, pixel (1, 3)
      // lands at x = -2 + 3 = 1, z = -2 + 1 = -1.
      vertices[n] = {origin.x - w / 2.0f + j, maxHeight * red, origin.z - h / 2.0f + i};
      uvs[n] = {static_cast<float>(i) / w, static_cast<float>(j) / w};
    }
  }
  // A map one pixel wide or high has no cells and gets no triangles.
  std::vector<uint32_t> indices(w > 1 && h > 1 ? static_cast<size_t>(w - 1) * (h - 1) * 6 : 0);
  for (int j = 0; j + 1 < h; ++j) {
    for (int i = 0; i + 1 < w; ++i) {
      uint32_t d = static_cast<uint32_t>(i + j * w), e = d + static_cast<uint32_t>(w);
      size_t at = (static_cast<size_t>(j) * (w - 1) + i) * 6;
      // Two triangles with the same winding share the diagonal from d to e + 1. With w = 4, cell i
      // = 1, j = 2 has d = 9 and e = 13, giving 13, 9, 14 and 9, 10, 14.
      const uint32_t cell[6] = {e, d, e + 1, d, d + 1, e + 1};
      std::copy(cell, cell + 6, indices.begin() + static_cast<std::ptrdiff_t>(at));
    }
  }
  auto mesh = std::make_shared<Mesh>("HeightMapTerrain");
  mesh->SetVertices(std::move(vertices));
  mesh->SetUVs(std::move(uvs));
  mesh->SetTriangles(indices);
  mesh->RecalculateBounds();
  mesh->RecalculateNormals();
  return mesh;
}

}  // namespace cw::game
