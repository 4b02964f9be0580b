#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/mesh.h"

namespace cw {

// Procedural meshes for content: every builder centres its shape on the origin (unless stated),
// gives outward normals, uvs and bounds, and winds front faces clockwise.

// Hard-edged box, 24 vertices.
std::shared_ptr<Mesh> BuildBox(Vec3 size, Vec3 center = {}, std::string name = "Box");
// Capped cylinder about the y axis.
std::shared_ptr<Mesh> BuildCylinder(float radius, float height, int segments = 24, std::string name = "Cylinder");
// UV sphere.
std::shared_ptr<Mesh> BuildSphere(float radius, int segments = 24, int rings = 16, std::string name = "Sphere");
// A ramp inside the box `size`: flat bottom, upright back face at +z, slope rising from the
// front bottom edge (-z) to the back top edge.
std::shared_ptr<Mesh> BuildWedge(Vec3 size, std::string name = "Wedge");
// Flat grid in the x-z plane facing +y.
std::shared_ptr<Mesh> BuildPlane(Vec2 size, int xSegments = 1, int zSegments = 1, std::string name = "Plane");
// Terrain grid: `heights` row by row (`columns` along x, `rows` along z), `cellSize` apart,
// centred in x-z; y is the height. uv (0,0) to (1,1) across the grid.
std::shared_ptr<Mesh> BuildHeightGrid(const std::vector<float>& heights, int columns, int rows, Vec2 cellSize,
                                      std::string name = "HeightGrid");
// A polygon in the x-y plane pushed `depth` along z (centred), with flat caps: a car's side
// silhouette pushed across its width, a spoiler blade, a kerb profile.
std::shared_ptr<Mesh> BuildExtrusion(const std::vector<Vec2>& profile, float depth, std::string name = "Extrusion");

// One cross-section of a loft: a closed ring in the x-y plane placed at `z`.
struct LoftSection {
  float z = 0;
  std::vector<Vec2> ring;
};
// Skins smooth sides through sections of equal point count (a car body through its bulkhead
// rings, a bumper, a bottle), optionally closing both ends with flat caps.
std::shared_ptr<Mesh> BuildLoft(const std::vector<LoftSection>& sections, bool capEnds = true,
                                std::string name = "Loft");

// Adds `part`, placed at position/rotation/scale, to sub-mesh `subMesh` of `target`: assembles a
// model from pieces. A mirroring scale keeps the faces pointing outwards.
void AppendMesh(Mesh& target, const Mesh& part, Vec3 position = {}, Quat rotation = {}, Vec3 scale = Vec3::One(),
                int subMesh = 0);

}  // namespace cw
