#include "content/worlds/world_pieces.h"

#include <algorithm>
#include <cmath>

#include "platform/render/mesh_builder.h"

namespace cw::content {

namespace {

std::shared_ptr<Mesh> Finish(std::shared_ptr<Mesh> mesh, std::vector<Vec3> v, std::vector<Vec2> uv,
                             const std::vector<uint32_t>& i) {
  mesh->SetVertices(std::move(v));
  mesh->SetUVs(std::move(uv));
  mesh->SetTriangles(i);
  mesh->RecalculateNormals();
  mesh->RecalculateBounds();
  return mesh;
}

// A flat disc facing up (junction patches), radius `r`.
std::shared_ptr<Mesh> Disc(float r, int segments) {
  std::vector<Vec3> v{{0, 0, 0}};
  std::vector<Vec2> uv{{0, 0}};
  std::vector<uint32_t> idx;
  for (int s = 0; s <= segments; ++s) {
    float a = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
    v.push_back({std::cos(a) * r, 0, std::sin(a) * r});
    uv.push_back({std::cos(a) * r / 4, std::sin(a) * r / 4});
  }
  // Counter-clockwise in x-z angle is clockwise seen from above (+y) in a left-handed frame.
  for (uint32_t s = 1; s <= static_cast<uint32_t>(segments); ++s) idx.insert(idx.end(), {0, s + 1, s});
  return Finish(std::make_shared<Mesh>("Disc"), std::move(v), std::move(uv), idx);
}

// A cone of radius 1 and height 1 standing on its base (conifer layers).
std::shared_ptr<Mesh> Cone(int segments) {
  std::vector<Vec3> v{{0, 1, 0}, {0, 0, 0}};
  std::vector<Vec2> uv{{0.5f, 1}, {0.5f, 0}};
  std::vector<uint32_t> idx;
  for (int s = 0; s <= segments; ++s) {
    float a = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
    v.push_back({std::cos(a), 0, std::sin(a)});
    uv.push_back({static_cast<float>(s) / static_cast<float>(segments), 0});
  }
  // Seen from above the sides wind as the disc's top does; the base the other way.
  for (uint32_t s = 2; s < 2 + static_cast<uint32_t>(segments); ++s) idx.insert(idx.end(), {0, s + 1, s, 1, s, s + 1});
  return Finish(std::make_shared<Mesh>("Cone"), std::move(v), std::move(uv), idx);
}

}  // namespace

std::shared_ptr<Mesh> FlatStrip(float length, float width, float uvMetres) {
  std::vector<Vec3> v{{-width / 2, 0, -length / 2},
                      {width / 2, 0, -length / 2},
                      {-width / 2, 0, length / 2},
                      {width / 2, 0, length / 2}};
  std::vector<Vec2> uv{{0, 0}, {width / uvMetres, 0}, {0, length / uvMetres}, {width / uvMetres, length / uvMetres}};
  return Finish(std::make_shared<Mesh>("Strip"), std::move(v), std::move(uv), {0, 2, 1, 1, 2, 3});
}

std::shared_ptr<Mesh> BuildingMesh(Vec3 size, Vec2 unit) {
  auto mesh = BuildBox(size, {0, size.y / 2, 0}, "Building");
  std::vector<Vec2> uv = mesh->uvs();
  const auto& n = mesh->normals();
  for (size_t i = 0; i < uv.size() && i < n.size(); ++i) {
    if (std::abs(n[i].y) > 0.5f) {
      uv[i] = {0.05f, 0.05f};  // the roof takes the wall colour
      continue;
    }
    float across = std::abs(n[i].x) > 0.5f ? size.z : size.x;
    uv[i] = {uv[i].x * std::max(1.0f, std::round(across / unit.x)),
             uv[i].y * std::max(1.0f, std::round(size.y / unit.y))};
  }
  mesh->SetUVs(std::move(uv));
  return mesh;
}

std::shared_ptr<Mesh> GableRoofMesh(Vec3 size) {
  // Clockwise seen from the front (-z), as the extrusion's caps expect.
  auto mesh = BuildExtrusion({{-size.x / 2, 0}, {0, size.y}, {size.x / 2, 0}}, size.z, "GableRoof");
  return mesh;
}

std::shared_ptr<Mesh> HalfPipeMesh(float length, float width, float height, int segments) {
  // The cross-section from the left lip down through the floor to the right lip, in x-y.
  std::vector<Vec2> profile;
  for (int s = 0; s <= segments; ++s) {  // left quarter: from the lip (angle 0) to the floor (90°)
    float a = kPi / 2 * static_cast<float>(s) / static_cast<float>(segments);
    profile.push_back({-width / 2 - height * std::cos(a), height - height * std::sin(a)});
  }
  for (int s = 0; s <= segments; ++s) {
    float a = kPi / 2 * static_cast<float>(s) / static_cast<float>(segments);
    profile.push_back({width / 2 + height * std::sin(a), height - height * std::cos(a)});
  }
  std::vector<Vec3> v;
  std::vector<Vec2> uv;
  std::vector<uint32_t> idx;
  float along = 0;
  std::vector<float> dist{0};
  for (size_t i = 1; i < profile.size(); ++i) {
    Vec2 d{profile[i].x - profile[i - 1].x, profile[i].y - profile[i - 1].y};
    along += std::sqrt(d.x * d.x + d.y * d.y);
    dist.push_back(along);
  }
  for (int e = 0; e < 2; ++e)
    for (size_t i = 0; i < profile.size(); ++i) {
      float z = e == 0 ? -length / 2 : length / 2;
      v.push_back({profile[i].x, profile[i].y, z});
      uv.push_back({dist[i] / 4, z / 4});
    }
  auto row = static_cast<uint32_t>(profile.size());
  for (uint32_t i = 0; i + 1 < row; ++i) {
    uint32_t a = i, b = i + 1, c = i + row, d = i + 1 + row;
    // Profile runs left to right (+x) and the far row lies at +z: the same order as a ground grid.
    idx.insert(idx.end(), {a, c, b, b, c, d});
  }
  return Finish(std::make_shared<Mesh>("HalfPipe"), std::move(v), std::move(uv), idx);
}

void AddRoadSurfaces(StaticWorldBuilder& world, const RoadGraph& graph, const WorldPalette& palette) {
  constexpr float kMarkingLift = 0.015f;
  auto widestAt = [&](int node) {
    float w = 0;
    for (int r : graph.RoadsAt(node)) w = std::max(w, graph.road(r).width);
    return w;
  };
  for (const Road& r : graph.roads()) {
    Vec3 a = graph.node(r.from).position, b = graph.node(r.to).position;
    Vec3 along = b - a;
    float length = along.Length();
    if (length < 0.01f) continue;
    Vec3 dir = along * (1 / length);
    Quat rot = Quat::LookRotation(dir);
    // Reach into the joins so crossings and bends are closed.
    float extendA = graph.RoadsAt(r.from).size() > 1 ? widestAt(r.from) / 2 : 1;  // 1 m past a dead end
    float extendB = graph.RoadsAt(r.to).size() > 1 ? widestAt(r.to) / 2 : 1;
    float total = length + extendA + extendB;
    Vec3 mid = a + dir * ((extendB - extendA) / 2 + length / 2);
    world.Add(*FlatStrip(total, r.width), palette.asphalt, mid, rot, Vec3::One(), StaticCollision::Road);

    // Zebra crossings on town roads, then the markings clear of them.
    bool crossings = r.name == "Grid";
    Vec3 right = Vec3{dir.z, 0, -dir.x}.Normalized();
    if (crossings) {
      auto zebra = FlatStrip(3, r.width - 1, 1);  // bars across the road, 1 m apart
      for (int end = 0; end < 2; ++end) {
        bool junction = graph.RoadsAt(end ? r.to : r.from).size() > 2;
        if (!junction || length < 30) continue;
        float s = end ? length - extendB - 0.5f - 1.5f : extendA + 0.5f + 1.5f;
        world.Add(*zebra, palette.zebra, a + dir * s + Vec3{0, kMarkingLift, 0}, rot);
      }
    }
    float insetA = extendA + (crossings ? 4.5f : 2), insetB = extendB + (crossings ? 4.5f : 2);
    float markLength = length - insetA - insetB;
    if (markLength <= 1) continue;
    Vec3 markMid = a + dir * (insetA + markLength / 2) + Vec3{0, kMarkingLift, 0};
    auto edge = FlatStrip(markLength, 0.15f);
    world.Add(*edge, palette.marking, markMid + right * (r.width / 2 - 0.4f), rot);
    world.Add(*edge, palette.marking, markMid - right * (r.width / 2 - 0.4f), rot);
    auto dash = FlatStrip(3, 0.15f);
    float lane = r.laneWidth();
    for (int slot = 1; slot < r.laneCount(); ++slot) {
      float off = -r.width / 2 + lane * static_cast<float>(slot);
      bool centre = slot == r.lanesBackward && r.lanesBackward > 0;
      if (centre) {  // a solid double yellow line between the directions
        auto solid = FlatStrip(markLength, 0.12f);
        world.Add(*solid, palette.kerbLine, markMid + right * (off - 0.12f), rot);
        world.Add(*solid, palette.kerbLine, markMid + right * (off + 0.12f), rot);
        continue;
      }
      for (float s = 1.5f; s < markLength - 1.5f; s += 9)
        world.Add(*dash, palette.marking, a + dir * (insetA + s) + right * off + Vec3{0, kMarkingLift, 0}, rot);
    }
  }
  for (const RoadNode& n : graph.nodes())
    if (graph.RoadsAt(n.id).size() > 1)
      world.Add(*Disc(widestAt(n.id) / 2, 20), palette.asphalt, n.position, {}, Vec3::One(), StaticCollision::Road);
}

void AddTree(StaticWorldBuilder& world, const WorldPalette& palette, Vec3 at, float height, TreeKind kind, int leaves,
             bool collide) {
  static const auto trunk = BuildCylinder(0.22f, 1, 8, "Trunk");
  static const auto crown = BuildSphere(1, 10, 7, "Crown");
  static const auto cone = Cone(9);
  static const auto frond = BuildBox({0.9f, 0.08f, 4}, {0, 0, 2}, "Frond");
  const auto& leaf = palette.leafKinds[static_cast<size_t>(Clamp(leaves, 0, 2))];
  switch (kind) {
    case TreeKind::Round:
      world.Add(*trunk, palette.trunk, at + Vec3{0, height * 0.3f, 0}, {}, {1, height * 0.6f, 1});
      world.Add(*crown, leaf, at + Vec3{0, height * 0.7f, 0}, {}, {height * 0.3f, height * 0.38f, height * 0.3f});
      break;
    case TreeKind::Twin:  // a broad tree of two crowns
      world.Add(*trunk, palette.trunk, at + Vec3{0, height * 0.3f, 0}, {}, {1.2f, height * 0.6f, 1.2f});
      world.Add(*crown, leaf, at + Vec3{-height * 0.12f, height * 0.62f, 0}, {},
                {height * 0.26f, height * 0.26f, height * 0.26f});
      world.Add(*crown, leaf, at + Vec3{height * 0.12f, height * 0.74f, height * 0.06f}, {},
                {height * 0.24f, height * 0.28f, height * 0.24f});
      break;
    case TreeKind::Conifer:  // stacked tapering layers
      world.Add(*trunk, palette.trunk, at + Vec3{0, height * 0.15f, 0}, {}, {0.9f, height * 0.3f, 0.9f});
      for (int layer = 0; layer < 3; ++layer) {
        float k = static_cast<float>(layer);
        float r = height * (0.24f - 0.06f * k), y = height * (0.3f + 0.22f * k);
        world.Add(*cone, palette.leafKinds[1], at + Vec3{0, y, 0}, {}, {r, height * 0.34f, r});
      }
      break;
    case TreeKind::Palm:  // a leaning trunk with fronds fanned round the top
      world.Add(*trunk, palette.trunk, at + Vec3{0, height * 0.45f, 0}, Quat::Euler(0, 0, 4),
                {0.8f, height * 0.9f, 0.8f});
      for (int f = 0; f < 7; ++f)
        world.Add(*frond, palette.palmLeaves, at + Vec3{height * 0.03f, height * 0.9f, 0},
                  Quat::Euler(20 + 8 * static_cast<float>(f % 2), 360.0f / 7 * static_cast<float>(f), 0),
                  {1, 1, height * 0.1f});
      break;
  }
  if (collide) world.AddBox(at + Vec3{0, 1.5f, 0}, {0.5f, 3, 0.5f}, {}, "TreeCollider");
}

void AddStreetLight(StaticWorldBuilder& world, const WorldPalette& palette, Vec3 at, Quat facing) {
  static const auto post = BuildCylinder(0.09f, 1, 8, "LampPost");
  static const auto arm = BuildBox({0.1f, 0.1f, 1.6f}, {}, "LampArm");
  static const auto head = BuildBox({0.35f, 0.12f, 0.6f}, {}, "LampHead");
  world.Add(*post, palette.lampPost, at + Vec3{0, 3.5f, 0}, {}, {1, 7, 1});
  world.Add(*arm, palette.lampPost, at + Vec3{0, 7, 0} + facing * Vec3{0, 0, 0.8f}, facing);
  world.Add(*head, palette.lampGlow, at + Vec3{0, 6.9f, 0} + facing * Vec3{0, 0, 1.5f}, facing);
  world.AddBox(at + Vec3{0, 2, 0}, {0.25f, 4, 0.25f}, {}, "LampCollider");
}

float FogDensityForFarClip(float farClip) {
  // The shader's haze is exp(-(density · d)²): at density · far = 1.6 the far clip is 92 % fog (its
  // edge does not show) while half-way out is still half clear.
  return farClip > 0 ? 1.6f / farClip : 0.0f;
}

}  // namespace cw::content
