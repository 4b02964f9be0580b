/*
 * Gathers many small static parts into a few large meshes, grouped by square tile. Drawn geometry
 * is batched per tile and material, collision geometry per tile and collision kind, both already
 * moved into world space. Box colliders become objects at once, but the batches stay in memory
 * until Finish turns them into objects, so it has to run after the last part is added.
 */
#include "content/worlds/static_world_builder.h"

#include <algorithm>
#include <cmath>

#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collision_mesh.h"
#include "platform/physics/mesh_collider.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"

namespace cw::content {

// The tile count is rounded up so that a partial tile still covers the edge: 1000 m in 300 m tiles
// gives 4 a side. Without a root, one named "World" is created.
StaticWorldBuilder::StaticWorldBuilder(Scene& scene, float worldSize, float tileSize, GameObject* root)
    : scene_(scene),
      half_(worldSize / 2),
      tileSize_(tileSize),
      tiles_(std::max(1, static_cast<int>(std::ceil(worldSize / tileSize)))),
      root_(root ? root : scene.CreateObject("World")) {}

StaticWorldBuilder::Tile StaticWorldBuilder::TileOf(Vec3 p) const {
  // The world is centred on the origin, so half its size is added first. With 1000 m and 250 m
  // tiles, x = -30 gives 470 / 250, tile 1; x = 600 would give 4 and is clamped to 3.
  auto index = [&](float v) { return Clamp(static_cast<int>(std::floor((v + half_) / tileSize_)), 0, tiles_ - 1); };
  return {index(p.x), index(p.z)};
}

std::string StaticWorldBuilder::TileName(Tile t) { return "Tile_" + std::to_string(t.x) + "_" + std::to_string(t.z); }

// Tile objects are made on first use, so a tile that receives nothing has no object.
GameObject* StaticWorldBuilder::TileObject(Tile t) {
  auto [it, added] = tileObjects_.try_emplace({t.x, t.z}, nullptr);
  if (added) it->second = scene_.CreateObject(TileName(t), &root_->transform());
  return it->second;
}

void StaticWorldBuilder::Add(const Mesh& part, const std::shared_ptr<Material>& material, Vec3 position, Quat rotation,
                             Vec3 scale, StaticCollision collision) {
  Tile t = TileOf(position);
  // The position alone picks the tile, even if the part reaches into the next one. Materials are
  // told apart by name: two sharing a name in a tile merge and are drawn with the first.
  auto& slot = drawn_[{t.x, t.z, material->name()}];
  if (!slot.first) {
    slot.first = std::make_shared<Mesh>(TileName(t) + "_" + material->name());
    slot.second = material;
  }
  AppendMesh(*slot.first, part, position, rotation, scale);
  AddCollider(part, position, rotation, scale, collision);
}

void StaticWorldBuilder::AddCollider(const Mesh& part, Vec3 position, Quat rotation, Vec3 scale,
                                     StaticCollision collision) {
  if (collision == StaticCollision::None) return;
  Tile t = TileOf(position);
  CollisionBatch& batch = collision_[{t.x, t.z, static_cast<int>(collision)}];
  // A part's indices count from its own first vertex, so they are shifted past those already in
  // the batch: after 24 vertices, index 3 becomes 27.
  auto base = static_cast<uint32_t>(batch.vertices.size());
  for (Vec3 v : part.vertices()) batch.vertices.push_back(position + rotation * Scale(v, scale));
  for (uint32_t i : part.indices()) batch.indices.push_back(base + i);
}

void StaticWorldBuilder::AddBox(Vec3 center, Vec3 size, Quat rotation, std::string name) {
  GameObject* box = scene_.CreateObject(std::move(name), &TileObject(TileOf(center))->transform());
  box->transform().SetPositionAndRotation(center, rotation);
  box->AddComponent<BoxCollider>()->size = size;
}

GameObject* StaticWorldBuilder::Finish() {
  for (auto& [key, slot] : drawn_) {
    auto& [x, z, materialName] = key;
    GameObject* o = scene_.CreateObject(materialName, &TileObject({x, z})->transform());
    slot.first->RecalculateBounds();
    slot.first->ShrinkToFit();     // built piece by piece: up to twice the room it needs
    slot.first->MarkRenderOnly();  // its colliders are the batches below
    o->AddComponent<MeshFilter>(slot.first);
    o->AddComponent<MeshRenderer>()->SetMaterial(slot.second);
  }
  for (auto& [key, batch] : collision_) {
    auto& [x, z, kind] = key;
    const char* name = kind == static_cast<int>(StaticCollision::Road) ? "RoadCollider" : "GroundCollider";
    GameObject* o = scene_.CreateObject(name, &TileObject({x, z})->transform());
    o->AddComponent<MeshCollider>()->mesh =
        std::make_shared<CollisionMesh>(TileName({x, z}) + "_" + name, std::move(batch.vertices), batch.indices);
  }
  // The batches are spent, their vertices moved out, so a second Finish does not build them again.
  // Tile objects are kept, and parts added later hang under the same ones.
  drawn_.clear();
  collision_.clear();
  return root_;
}

}  // namespace cw::content
