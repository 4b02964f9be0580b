#include "content/worlds/freeroam_world.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/worlds/freeroam_layout.h"
#include "content/worlds/freeroam_objects.h"
#include "content/worlds/static_world_builder.h"
#include "content/worlds/town_buildings.h"
#include "content/worlds/world_atmosphere.h"
#include "content/worlds/world_layers.h"
#include "content/worlds/world_palette.h"
#include "content/worlds/world_pieces.h"
#include "content/worlds/world_props.h"
#include "game/props/animationtexture.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/static_batcher.h"

namespace cw::content {

using namespace freeroam;

namespace {

// Ground tiles: a height grid per batching tile, 5 m cells, collided as one triangle mesh each.
void AddGround(StaticWorldBuilder& world, const WorldPalette& p) {
  constexpr int kCells = 40;
  const float cell = kTileSize / kCells;
  int tiles = static_cast<int>(kWorldSize / kTileSize);
  for (int tz = 0; tz < tiles; ++tz)
    for (int tx = 0; tx < tiles; ++tx) {
      Vec3 centre{-kWorldSize / 2 + kTileSize * (static_cast<float>(tx) + 0.5f), 0,
                  -kWorldSize / 2 + kTileSize * (static_cast<float>(tz) + 0.5f)};
      std::vector<float> heights;
      for (int z = 0; z <= kCells; ++z)
        for (int x = 0; x <= kCells; ++x)
          heights.push_back(GroundHeight(centre.x - kTileSize / 2 + cell * static_cast<float>(x),
                                         centre.z - kTileSize / 2 + cell * static_cast<float>(z)));
      auto grid = BuildHeightGrid(heights, kCells + 1, kCells + 1, {cell, cell}, "Ground");
      // A flat tile collides as one quad of the same plane: a third of the world's ground, whose
      // 3,200 triangles a tile cost collision-tree time at load for nothing.
      bool flat = std::all_of(heights.begin(), heights.end(), [&](float h) { return h == heights.front(); });
      world.Add(*grid, p.grass, centre, {}, Vec3::One(), flat ? StaticCollision::None : StaticCollision::Ground);
      if (flat)
        world.AddCollider(*FlatStrip(kTileSize, kTileSize), centre + Vec3{0, heights.front(), 0}, {}, Vec3::One(),
                          StaticCollision::Ground);
    }
}

// The harbour past the quay: the sea (its own object, as its ripples scroll), the quay wall with
// bollards, a pier with a lighthouse, moored boats and palms along the quay.
void AddHarbour(Scene& scene, StaticWorldBuilder& world, const WorldPalette& p) {
  GameObject* sea = scene.CreateObject("Sea");
  sea->transform().SetPosition({0, -1.2f, kHarbourZ - 200});
  sea->AddComponent<MeshFilter>(FlatStrip(400, 1800, 4));
  sea->AddComponent<MeshRenderer>()->SetMaterial(p.water);
  sea->AddComponent<game::Animationtexture>()->Animationspeed = {0.004f, 0.01f};
  world.Add(*BuildBox({1200, 4.2f, 1.5f}), p.concrete, {0, -2, kHarbourZ}, {});
  world.Add(*FlatStrip(1200, 29, 6), p.plaza, {0, 0.02f, kHarbourZ + 15.5f}, Quat::Euler(0, 90, 0));  // the quay
  world.Add(*FlatStrip(1200, 0.5f), p.kerbLine, {0, 0.02f, kHarbourZ + 1.2f}, Quat::Euler(0, 90, 0));
  static const auto bollard = BuildCylinder(0.25f, 0.8f, 8, "Bollard");
  for (float x = -560; x <= 560; x += 14) world.Add(*bollard, p.lampPost, {x, 0.4f, kHarbourZ + 0.6f});
  // A pier out to the lighthouse.
  world.Add(*BuildBox({6, 0.6f, 80}), p.trunk, {260, 0.1f, kHarbourZ - 40});
  for (float z = kHarbourZ - 6; z > kHarbourZ - 80; z -= 10)
    for (float side : {-1.0f, 1.0f}) world.Add(*BuildCylinder(0.3f, 4, 8), p.lampPost, {260 + side * 2.6f, -1.8f, z});
  world.Add(*BuildCylinder(2.4f, 16, 14), p.marking, {260, 8, kHarbourZ - 84});
  for (int band = 0; band < 3; ++band)
    world.Add(*BuildCylinder(2.45f, 1.6f, 14), p.barrier,
              {260, 2.5f + 5.0f * static_cast<float>(band), kHarbourZ - 84});
  world.Add(*BuildCylinder(1.6f, 2, 10), p.lampGlow, {260, 17, kHarbourZ - 84});
  world.Add(*BuildCylinder(2, 0.6f, 12), p.barrier, {260, 18.3f, kHarbourZ - 84});
  // Boats moored off the quay.
  Random random(35);
  static const auto hull = BuildBox({4, 1.6f, 12}, {}, "Hull");
  static const auto bow = BuildWedge({4, 1.6f, 3}, "Bow");
  static const auto cabin = BuildBox({3, 2, 4}, {}, "Cabin");
  const std::shared_ptr<Material>* hulls[] = {&p.marking, &p.rampBlue, &p.barrier, &p.container};
  for (int b = 0; b < 9; ++b) {
    float x = -420 + 95 * static_cast<float>(b) + random.Range(-10.0f, 10.0f);
    if (std::abs(x - 260) < 15) continue;
    Vec3 at{x, -0.7f, kHarbourZ - random.Range(14.0f, 40.0f)};
    Quat turn = Quat::Euler(0, random.Range(-20.0f, 20.0f), 0);
    world.Add(*hull, *hulls[b % 4], at, turn);
    world.Add(*bow, *hulls[b % 4], at + turn * Vec3{0, 0, 7.5f},
              turn * Quat::Euler(0, 180, 0) * Quat::Euler(0, 0, 180));
    world.Add(*cabin, p.marking, at + turn * Vec3{0, 1.8f, -1.5f}, turn);
  }
  for (float x = -540; x <= 540; x += 45)
    if (std::abs(x) > 20) AddTree(world, p, {x + 8, 0, -528}, random.Range(7.0f, 9.5f), TreeKind::Palm);
}

// Sidewalks with kerbs, street lights and verge trees along the grid roads (not the ring or the
// roundabout).
void AddStreetside(StaticWorldBuilder& world, const RoadGraph& graph, const WorldPalette& p, Random& random) {
  for (const Road& r : graph.roads()) {
    if (r.name != "Grid") continue;
    Vec3 a = graph.node(r.from).position, b = graph.node(r.to).position;
    Vec3 along = b - a;
    float length = along.Length();
    Vec3 dir = along * (1 / length);
    Vec3 right = Vec3{dir.z, 0, -dir.x}.Normalized();
    float inset = 8.5f;
    if (length < 2 * inset + 2) continue;
    Quat rot = Quat::LookRotation(dir);
    Vec3 mid = (a + b) * 0.5f;
    auto walk = FlatStrip(length - 2 * inset, 3);
    auto kerb = BuildBox({0.25f, 0.14f, length - 2 * inset});
    bool town = std::max(std::abs(mid.x), std::abs(mid.z)) < kTown;
    for (float side : {-1.0f, 1.0f}) {
      world.Add(*walk, p.sidewalk, mid + right * (side * (r.width / 2 + 1.5f)) + Vec3{0, 0.01f, 0}, rot);
      world.Add(*kerb, p.kerb, mid + right * (side * (r.width / 2 + 0.12f)) + Vec3{0, 0.05f, 0}, rot);
      Quat facing = Quat::LookRotation(right * -side);
      for (float s = inset + 10 + (side > 0 ? 20 : 0); s < length - inset; s += 40) {
        AddStreetLight(world, p, a + dir * s + right * (side * (r.width / 2 + 2.4f)), facing);
        // A tree on the verge half-way to the next light; broad ones in town, a mix outside.
        if (s + 20 < length - inset)
          AddTree(world, p, a + dir * (s + 20) + right * (side * (r.width / 2 + 4.2f)), random.Range(6.5f, 8.5f),
                  town ? TreeKind::Round : (random.Chance(0.5f) ? TreeKind::Conifer : TreeKind::Twin),
                  random.Chance(0.15f) ? 2 : 0);
      }
    }
  }
}

// One town block between grid roads: buildings on a plaza, or a special use. Lots next to a
// shop entrance take the shop's building.
void AddBlock(StaticWorldBuilder& world, const WorldPalette& p, Random& random, float x0, float z0, bool town) {
  const float margin = 11;  // road half width + sidewalk + a verge
  float minX = x0 + margin, maxX = x0 + kBlock - margin, minZ = z0 + margin, maxZ = z0 + kBlock - margin;
  Vec3 centre{(minX + maxX) / 2, 0, (minZ + maxZ) / 2};
  float w = maxX - minX, d = maxZ - minZ;
  if (town) world.Add(*FlatStrip(d, w, 6), p.plaza, centre + Vec3{0, 0.012f, 0}, {});
  int lots = town ? 3 : 2;
  float lotW = w / static_cast<float>(lots), lotD = d / static_cast<float>(lots);
  float towards = 1 - Clamp01(std::sqrt(centre.x * centre.x + centre.z * centre.z) / 500);
  auto near = [](Vec3 a, Vec3 b) { return std::abs(a.x - b.x) < 25 && std::abs(a.z - b.z) < 25; };
  for (int j = 0; j < lots; ++j)
    for (int i = 0; i < lots; ++i) {
      Vec3 lot{minX + lotW * (static_cast<float>(i) + 0.5f), 0, minZ + lotD * (static_cast<float>(j) + 0.5f)};
      if (std::sqrt(lot.x * lot.x + lot.z * lot.z) < kRoundaboutRadius + 30) continue;  // roundabout plaza
      if (near(lot, kTuningShopDoor)) {
        AddTuningShopExterior(world, p, {kTuningShopDoor.x + 11.5f, 0, kTuningShopDoor.z}, {-1, 0, 0});
        continue;
      }
      if (near(lot, kCarShopDoor)) {
        AddCarShopExterior(world, p, {kCarShopDoor.x - 12.5f, 0, kCarShopDoor.z}, {1, 0, 0});
        continue;
      }
      if (!town) {
        if (random.Chance(0.45f)) {
          for (int t = 0; t < 3; ++t)
            AddTree(world, p, lot + Vec3{random.Range(-lotW / 3, lotW / 3), 0, random.Range(-lotD / 3, lotD / 3)},
                    random.Range(6.0f, 10.0f), static_cast<TreeKind>(random.Range(0, 3)), random.Range(0, 3));
          continue;
        }
        Vec3 size{lotW * random.Range(0.45f, 0.6f), random.Range(5.0f, 7.5f), lotD * random.Range(0.4f, 0.55f)};
        AddHouse(world, p, random, lot, size);
        world.AddBox(lot + Vec3{0, size.y / 2, 0}, size, {}, "Building");
        // A hedged garden behind it.
        world.Add(*BuildBox({lotW * 0.8f, 1, 0.6f}), p.hedge, lot + Vec3{0, 0.5f, lotD * 0.38f});
        AddTree(world, p, lot + Vec3{lotW * 0.3f, 0, lotD * 0.25f}, random.Range(5.0f, 7.0f), TreeKind::Round,
                random.Range(0, 3));
        continue;
      }
      if (random.Chance(0.12f)) {  // a small square with trees
        for (int t = 0; t < 4; ++t)
          AddTree(world, p, lot + Vec3{(t % 2 ? 1 : -1) * lotW / 4, 0, (t / 2 ? 1 : -1) * lotD / 4}, 8,
                  t % 2 ? TreeKind::Round : TreeKind::Twin);
        continue;
      }
      float height = random.Range(10.0f, 18.0f) + towards * random.Range(10.0f, 40.0f);
      height = std::max(7.0f, std::round(height / 3.5f) * 3.5f);  // whole floors
      Vec3 size{lotW * random.Range(0.6f, 0.85f), height, lotD * random.Range(0.6f, 0.85f)};
      unsigned street = (i == lots - 1 ? 1u : 0u) | (i == 0 ? 2u : 0u) | (j == lots - 1 ? 4u : 0u) | (j == 0 ? 8u : 0u);
      AddTownBuilding(world, p, random, lot, size, street);
      world.AddBox(lot + Vec3{0, height / 2, 0}, size, {}, "Building");
    }
}

void AddCarPark(StaticWorldBuilder& world, const WorldPalette& p, float x0, float z0) {
  const float margin = 8;
  float w = kBlock - 2 * margin;
  Vec3 centre{x0 + kBlock / 2, kRoadHeight, z0 + kBlock / 2};
  world.Add(*FlatStrip(w, w, 4), p.asphalt, centre, {}, Vec3::One(), StaticCollision::Road);
  auto bay = FlatStrip(5, 0.12f);
  for (int row = 0; row < 2; ++row)
    for (int k = 0; k < 18; ++k)
      world.Add(*bay, p.marking,
                centre + Vec3{-w / 2 + 8 + 3 * static_cast<float>(k), 0.015f, (row ? 1 : -1) * (w / 2 - 4)}, {});
  // A kicker in the middle for jumps.
  world.Add(*BuildWedge({8, 1.8f, 12}), p.rampYellow, centre + Vec3{0, 0.9f, -12}, {}, Vec3::One(),
            StaticCollision::Road);
}

void AddTunnel(StaticWorldBuilder& world, const WorldPalette& p) {
  // Over the western ring road between the crossings at z −120 and 0.
  const float length = 90, x = -kRing, z = -60, half = kRingWidth / 2 + 1.5f;
  for (float side : {-1.0f, 1.0f}) {
    world.Add(*BuildBox({1, 6, length}), p.concrete, {x + side * half, 3, z}, {});
    world.AddBox({x + side * half, 3, z}, {1, 6, length}, {}, "TunnelWall");
  }
  world.Add(*BuildBox({2 * half + 1, 1, length}), p.concrete, {x, 6.5f, z}, {});
  world.AddBox({x, 6.5f, z}, {2 * half + 1, 1, length}, {}, "TunnelRoof");
  // Earth heaped over it, so it reads as a hill with a hole.
  world.Add(*BuildSphere(1, 16, 10), p.grass, {x, 2, z}, {}, {40, 12, length * 0.55f});
}

// Walls at the world's edge, in 100 m pieces (a long thin box is fine for contacts; ray casts
// stay accurate on short boxes).
void AddEdgeWalls(StaticWorldBuilder& world) {
  for (int k = 0; k < 12; ++k) {
    float s = -kWorldSize / 2 + 50 + 100 * static_cast<float>(k);
    world.AddBox({s, 3, kEdgeWall}, {100, 6, 1}, {}, "EdgeWall");
    world.AddBox({s, 3, -kEdgeWall + 45}, {100, 6, 1}, {}, "EdgeWall");  // the quay's edge
    world.AddBox({kEdgeWall, 3, s}, {1, 6, 100}, {}, "EdgeWall");
    world.AddBox({-kEdgeWall, 3, s}, {1, 6, 100}, {}, "EdgeWall");
  }
}

// Woods on the hills past the edge walls (north, east and west; the sea is south), out of reach.
void AddWoods(StaticWorldBuilder& world, const WorldPalette& p, Random& random) {
  for (int side = 0; side < 3; ++side)
    for (float s = -kWorldSize / 2 - 20; s < kWorldSize / 2 + 20; s += 13)
      for (float depth : {kEdgeWall + 12, kEdgeWall + 28}) {
        float d = depth + random.Range(-4.0f, 4.0f), a = s + random.Range(-4.0f, 4.0f);
        Vec3 at = side == 0 ? Vec3{a, 0, d} : side == 1 ? Vec3{d, 0, a} : Vec3{-d, 0, a};
        if (at.z < kHarbourZ + 40) continue;  // the quay's end
        at.y = GroundHeight(at.x, at.z) - 0.3f;
        bool conifer = random.Chance(0.6f);
        AddTree(world, p, at, random.Range(9.0f, 15.0f), conifer ? TreeKind::Conifer : TreeKind::Round,
                random.Chance(0.7f) ? 1 : 0, false);
      }
}

// Fences with a gate across the stubs, so the locked areas are seen but not reached.
void AddBorders(StaticWorldBuilder& world, const WorldPalette& p) {
  struct Border {
    Vec3 gate;
    bool alongX;
  };
  for (Border b : {Border{{0, 0, -515}, true}, Border{{0, 0, 530}, true}, Border{{530, 0, 0}, false}}) {
    Vec3 size = b.alongX ? Vec3{kGridWidth + 2, 1.2f, 0.5f} : Vec3{0.5f, 1.2f, kGridWidth + 2};
    world.Add(*BuildBox(size), p.barrier, b.gate + Vec3{0, 0.6f, 0}, {});
    world.AddBox(b.gate + Vec3{0, 1.5f, 0}, size + Vec3{0, 1.8f, 0}, {}, "BorderGate");
  }
  // The harbour fence along the quay side of the ring.
  for (int k = 0; k < 16; ++k) {
    float x = -kRing + 30 + 60 * static_cast<float>(k);
    if (std::abs(x) < 20) continue;
    world.Add(*BuildBox({58, 1.5f, 0.3f}), p.lampPost, {x, 0.75f, -505}, {});
    world.AddBox({x, 1, -505}, {58, 2, 0.3f}, {}, "HarbourFence");
  }
  // Containers on the quay behind it, every third one on another.
  Random random(7);
  static const auto container = BuildBox({12, 2.6f, 2.5f}, {}, "Container");
  for (int k = 0; k < 24; ++k) {
    Vec3 at{-400 + 34 * static_cast<float>(k), 1.3f, -520};
    Quat turn = Quat::Euler(0, random.Range(-8.0f, 8.0f), 0);
    world.Add(*container, k % 2 ? p.container : p.rampRed, at, turn);
    if (k % 3 == 0) world.Add(*container, k % 2 ? p.rampRed : p.container, at + Vec3{0, 2.6f, 0}, turn);
  }
}

}  // namespace

void BuildFreeroamWorld(Engine& engine, Scene& scene) {
  RegisterWorldLayers(engine);
  WorldPalette palette = WorldPalette::Make();
  RoadGraph graph = BuildRoadGraph();
  StaticWorldBuilder world(scene, kWorldSize, kTileSize);
  Random random(19);  // the town is the same in every run, whatever the scene's seed

  AddGround(world, palette);
  AddRoadSurfaces(world, graph, palette);
  AddStreetside(world, graph, palette, random);
  auto lines = GridLines();
  for (int j = 0; j < 8; ++j)
    for (int i = 0; i < 8; ++i) {
      float x0 = lines[static_cast<size_t>(i)], z0 = lines[static_cast<size_t>(j)];
      bool town = i >= 1 && i <= 6 && j >= 1 && j <= 6;
      if (i == 5 && j == 5) {
        AddCarPark(world, palette, x0, z0);
        continue;
      }
      if (i == 2 && j == 5) {  // the park: hills and trees
        for (int t = 0; t < 14; ++t) {
          float x = x0 + random.Range(16.0f, kBlock - 16), z = z0 + random.Range(16.0f, kBlock - 16);
          AddTree(world, palette, {x, GroundHeight(x, z) - 0.3f, z}, random.Range(7.0f, 11.0f),
                  static_cast<TreeKind>(t % 3), t % 4 == 3 ? 2 : t % 2);
        }
        continue;
      }
      AddBlock(world, palette, random, x0, z0, town);
    }
  // The roundabout's island.
  world.Add(*BuildCylinder(kRoundaboutRadius - kRoundaboutWidth / 2 - 0.5f, 0.3f, 32), palette.grass, {0, 0.15f, 0},
            {});
  world.Add(*BuildCylinder(2, 9, 16), palette.concrete, {0, 4.5f, 0}, {});
  world.AddBox({0, 0.5f, 0}, {24, 1, 24}, Quat::Euler(0, 45, 0), "RoundaboutIsland");
  AddHarbour(scene, world, palette);
  AddWoods(world, palette, random);
  AddTunnel(world, palette);
  AddBorders(world, palette);
  AddEdgeWalls(world);
  world.Finish();

  AddAtmosphere(engine, scene, {42, -35, 0}, 19, SkyHorizon::City);
  AddFreeroamObjects(engine, scene, graph, palette);
  AddFreeroamProps(scene, palette);
  // Last: everything static made above is drawn as one mesh per tile and material.
  MergeStaticMeshes(scene, kTileSize);
}

}  // namespace cw::content
