#pragma once
#include <memory>
#include <vector>

#include "content/worlds/road_graph.h"
#include "content/worlds/static_world_builder.h"
#include "content/worlds/world_palette.h"
#include "platform/render/mesh.h"

namespace cw::content {

// Shared pieces of the driving worlds.

// A flat quad of `length` × `width` facing up, centred on the origin, long side along z.
std::shared_ptr<Mesh> FlatStrip(float length, float width, float uvMetres = 4);
// A box standing on its base whose wall uvs count in whole units (by default a window: 4 m
// across, 3.5 m up), so windows keep their size; the roof takes the texture's corner texel.
std::shared_ptr<Mesh> BuildingMesh(Vec3 size, Vec2 unit = {4, 3.5f});
// A gable roof: a triangular prism `size.x` wide, `size.y` high, ridge along z, on its base.
std::shared_ptr<Mesh> GableRoofMesh(Vec3 size);
// A half-pipe: a U-shaped channel `length` long (along z), `width` wide across the floor, walls
// rising `height` with a quarter-circle of radius `height` on each side.
std::shared_ptr<Mesh> HalfPipeMesh(float length, float width, float height, int segments = 10);

// Road surfaces, junction patches and markings from a road graph, into the static builder: the
// surface joins the road colliders; markings are drawn only. Surfaces lie at each node's height.
// Roads named "Grid" get zebra crossings at their junctions.
void AddRoadSurfaces(StaticWorldBuilder& world, const RoadGraph& graph, const WorldPalette& palette);

enum class TreeKind { Round, Conifer, Twin, Palm };
// A tree, a street light: drawn and with a thin box collider. `leaves` picks the palette's leaf
// colour for round and twin trees (0 green, 1 dark, 2 autumn).
// A tree past the world's edge walls, out of reach, is drawn only (`collide` false).
void AddTree(StaticWorldBuilder& world, const WorldPalette& palette, Vec3 at, float height,
             TreeKind kind = TreeKind::Round, int leaves = 0, bool collide = true);
void AddStreetLight(StaticWorldBuilder& world, const WorldPalette& palette, Vec3 at, Quat facing);

// A fog density whose haze is complete at `farClip`, so the far clip never shows as a pop.
float FogDensityForFarClip(float farClip);

}  // namespace cw::content
