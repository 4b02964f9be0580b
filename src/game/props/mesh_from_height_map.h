#pragma once
#include <memory>
#include <string_view>

#include "platform/core/game_object.h"

namespace cw {
class Mesh;
class Texture;
}  // namespace cw

namespace cw::game {

// Hills from a height map: a grid of one vertex per pixel, raised by the red channel × MaxHeight,
// built on the first frame and whenever RebuildTerrain is set. The vertices include the object's
// own x/z, so its object belongs at the origin.
class MeshFromHeightMap : public Behaviour<MeshFromHeightMap> {
 public:
  static constexpr std::string_view kTypeName = "MeshFromHeightMap";

  std::shared_ptr<Texture> HeightMap;  // must be readable
  float MaxHeight = 30;                // editor range 0 … 200
  int VertCount = 0;                   // output
  bool RebuildTerrain = false;

  void Start() override;
  void Update() override;
  // Builds the grid mesh into the object's mesh filter (added if missing); false without a
  // readable height map.
  bool Build();

  static std::shared_ptr<Mesh> BuildMesh(const Texture& heightMap, float maxHeight, Vec3 origin);
};

}  // namespace cw::game
