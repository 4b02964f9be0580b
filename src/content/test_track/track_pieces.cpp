/*
 * Builds the track's shapes as indexed triangle meshes and turns a mesh into a scene object. Both
 * builders fill a grid of vertices row by row, then join neighbouring rows with two triangles per
 * quad, so the row length used for the indices must match the order in which the vertices were
 * pushed. AddTrackPiece takes any such mesh and gives it a pose, a collider and a renderer.
 */
#include "content/test_track/track_pieces.h"

#include <cmath>
#include <vector>

#include "platform/core/scene.h"
#include "platform/physics/collision_mesh.h"
#include "platform/physics/mesh_collider.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"

namespace cw::content {

std::shared_ptr<Mesh> BuildGroundMesh(float size, int cells) {
  std::vector<Vec3> vertices;
  std::vector<Vec2> uvs;
  std::vector<uint32_t> indices;
  // There must be at least one cell. For 1000 m and 50 cells a cell is 20 m, which gives 51 × 51 =
  // 2,601 vertices and 5,000 triangles.
  float cell = size / static_cast<float>(cells);
  for (int z = 0; z <= cells; ++z)
    for (int x = 0; x <= cells; ++x) {
      vertices.push_back({-size / 2 + x * cell, 0, -size / 2 + z * cell});
      uvs.push_back({static_cast<float>(x), static_cast<float>(z)});
    }
  auto row = static_cast<uint32_t>(cells + 1);
  for (uint32_t z = 0; z < static_cast<uint32_t>(cells); ++z)
    for (uint32_t x = 0; x < static_cast<uint32_t>(cells); ++x) {
      uint32_t a = z * row + x, b = a + 1, c = a + row, d = c + 1;
      indices.insert(indices.end(), {a, c, b, b, c, d});  // clockwise seen from above
    }
  auto mesh = std::make_shared<Mesh>("Ground");
  mesh->SetVertices(std::move(vertices));
  mesh->SetUVs(std::move(uvs));
  mesh->SetTriangles(indices);
  mesh->RecalculateNormals();
  mesh->RecalculateBounds();
  return mesh;
}

std::shared_ptr<Mesh> BuildBankedTurnMesh(float radius, float width, float bankDegrees, int segments) {
  constexpr int kAcross = 4;
  std::vector<Vec3> vertices;
  std::vector<Vec2> uvs;
  std::vector<uint32_t> indices;
  // The turn's centre lies to the right of the start; the road sweeps 180° around it.
  Vec3 centre{radius + width * 0.5f, 0, 0};
  for (int s = 0; s <= segments; ++s) {
    float t = static_cast<float>(s) / static_cast<float>(segments);
    float angle = kPi * t;
    // The sine goes from 0 to 1 and back to 0 over the sweep, so the bank grows and fades without
    // a step. With 14° and a 12 m width the outer edge rises 12 × tan 14°, about 3 m, at the apex.
    float bank = std::tan(bankDegrees * kDeg2Rad) * std::sin(angle);  // rise per metre outwards
    // Points to −x at the start, +z half-way and +x at the end. With radius 40 and width 12 the
    // centre is at x = 46, so the first row runs from x = 6 to x = −6, centred on the origin.
    Vec3 outward{-std::cos(angle), 0, std::sin(angle)};
    for (int a = 0; a <= kAcross; ++a) {
      float across = width * static_cast<float>(a) / kAcross;  // 0 inner edge … width outer edge
      float r = radius + across;
      vertices.push_back(centre + outward * r + Vec3{0, across * bank, 0});
      // v is the length along the inner edge in road widths, so u and v have the same scale there:
      // 40π / 12 is about 10.5 over the turn.
      uvs.push_back({across / width, t * kPi * radius / width});
    }
  }
  auto row = static_cast<uint32_t>(kAcross + 1);
  for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s)
    for (uint32_t a = 0; a < static_cast<uint32_t>(kAcross); ++a) {
      uint32_t i = s * row + a, j = i + 1, k = i + row, l = k + 1;
      // Inner-to-outer runs towards −x at the start and along the road towards +z: wind so the
      // faces look up.
      indices.insert(indices.end(), {i, j, k, j, l, k});
    }
  auto mesh = std::make_shared<Mesh>("BankedTurn");
  mesh->SetVertices(std::move(vertices));
  mesh->SetUVs(std::move(uvs));
  mesh->SetTriangles(indices);
  mesh->RecalculateNormals();
  mesh->RecalculateBounds();
  return mesh;
}

GameObject* AddTrackPiece(Scene& scene, const std::string& name, std::shared_ptr<Mesh> mesh,
                          std::shared_ptr<Material> material, Vec3 position, Quat rotation) {
  GameObject* piece = scene.CreateObject(name);
  piece->transform().SetPositionAndRotation(position, rotation);
  // The collision mesh has to be made first, because the next line moves the mesh pointer away.
  piece->AddComponent<MeshCollider>()->mesh = std::make_shared<CollisionMesh>(name, mesh->vertices(), mesh->indices());
  piece->AddComponent<MeshFilter>(std::move(mesh));
  piece->AddComponent<MeshRenderer>()->SetMaterial(std::move(material));
  return piece;
}

}  // namespace cw::content
