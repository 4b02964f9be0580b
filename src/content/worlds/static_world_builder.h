#pragma once
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace cw::content {

// How a static piece collides.
enum class StaticCollision {
  None,    // drawn only
  Ground,  // joins the tile's ground triangle mesh ("GroundCollider")
  Road,    // joins the tile's road triangle mesh ("RoadCollider")
};

// Collects the static geometry of a world and emits it merged: one drawn object per tile and
// material ("World/Tile_x_z/<material>"), one triangle-mesh collider per tile for the ground and
// one for the roads, and box colliders for buildings as children of their tile. Pieces are placed
// in world space; a piece belongs to the tile its position falls in.
class StaticWorldBuilder {
 public:
  // The objects go under `root`, or under a new root object "World".
  StaticWorldBuilder(Scene& scene, float worldSize, float tileSize, GameObject* root = nullptr);

  void Add(const Mesh& part, const std::shared_ptr<Material>& material, Vec3 position, Quat rotation = {},
           Vec3 scale = Vec3::One(), StaticCollision collision = StaticCollision::None);
  // Collision only: `part` joins the tile's ground or road triangle mesh and is not drawn.
  void AddCollider(const Mesh& part, Vec3 position, Quat rotation, Vec3 scale, StaticCollision collision);
  // An upright box collider (a building, a wall) in the tile of `center`.
  void AddBox(Vec3 center, Vec3 size, Quat rotation = {}, std::string name = "Box");
  // Creates the objects under "World". Call once, after everything is added.
  GameObject* Finish();

 private:
  struct Tile {
    int x = 0, z = 0;
  };
  Tile TileOf(Vec3 p) const;
  static std::string TileName(Tile t);
  GameObject* TileObject(Tile t);

  struct CollisionBatch {
    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices;
  };
  Scene& scene_;
  float half_;
  float tileSize_;
  int tiles_;
  GameObject* root_;
  std::map<std::pair<int, int>, GameObject*> tileObjects_;
  // (tile x, tile z, material name) → merged mesh and its material.
  std::map<std::tuple<int, int, std::string>, std::pair<std::shared_ptr<Mesh>, std::shared_ptr<Material>>> drawn_;
  std::map<std::tuple<int, int, int>, CollisionBatch> collision_;  // (x, z, kind)
};

}  // namespace cw::content
