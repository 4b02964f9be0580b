/*
 * Composes town buildings, houses and two shop exteriors from simple meshes and passes them to the
 * StaticWorldBuilder, so these calls belong before its Finish. Positions are worked out in world
 * space from `at`, the footprint's centre at ground level, up through walls and roof slab to
 * whatever stands on the roof. Town buildings and houses take their variety from the caller's
 * Random, so the order and number of draws affect what later calls get. The two shops draw nothing
 * at random and end with one box collider over the footprint.
 */
#include "content/worlds/town_buildings.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/worlds/world_pieces.h"
#include "platform/render/mesh_builder.h"

namespace cw::content {

namespace {

// Turns a horizontal direction a quarter turn about y, keeping its length: +z gives +x, and +x
// gives −z.
Vec3 Right(Vec3 facing) { return Vec3{facing.z, 0, -facing.x}; }

// The four sides of a footprint: outward direction and the side's length.
struct Side {
  Vec3 out;
  float length, depth;  // along the side, and from the centre to it
};
// The order gives the street bits their meaning: index k here is bit k of `streetSides`, so
// reordering the entries would move the shops to other walls.
std::array<Side, 4> Sides(Vec3 size) {
  return {Side{{1, 0, 0}, size.z, size.x / 2}, Side{{-1, 0, 0}, size.z, size.x / 2},
          Side{{0, 0, 1}, size.x, size.z / 2}, Side{{0, 0, -1}, size.x, size.z / 2}};
}

// Shop windows along one side at street level, an awning over each 8 m bay.
void AddShopRow(StaticWorldBuilder& world, const WorldPalette& p, Random& random, Vec3 at, const Side& side) {
  static const auto awning = BuildBox({6.4f, 0.08f, 1.8f}, {0, 0, 0.9f}, "Awning");
  const auto& front = p.shopFronts[static_cast<size_t>(random.Range(0, static_cast<int>(p.shopFronts.size())))];
  Quat facing = Quat::LookRotation(side.out);
  Vec3 wall = at + side.out * side.depth;
  world.Add(*BuildingMesh({side.length, 4.2f, 0.3f}, {4, 4.2f}), front, wall + side.out * 0.12f, facing);
  // Bays stretch to fill the side exactly, and a side under 8 m still gets one. A 20 m side has
  // two bays of 10 m, centred at −5 and +5 m, with awnings scaled by 10/8 to 8 m wide.
  int bays = std::max(1, static_cast<int>(side.length / 8));
  float bay = side.length / static_cast<float>(bays);
  Vec3 along = Right(side.out);
  for (int b = 0; b < bays; ++b) {
    if (random.Chance(0.25f)) continue;
    const auto& colour = p.awnings[static_cast<size_t>(random.Range(0, static_cast<int>(p.awnings.size())))];
    float s = -side.length / 2 + bay * (static_cast<float>(b) + 0.5f);
    // The tilt is applied in the awning's own frame before the turn to the wall, so awnings slope
    // alike on all four sides.
    world.Add(*awning, colour, wall + along * s + Vec3{0, 3.9f, 0} + side.out * 0.3f, facing * Quat::Euler(18, 0, 0),
              {bay / 8, 1, 1});
  }
}

void AddRoofUnits(StaticWorldBuilder& world, const WorldPalette& p, Random& random, Vec3 roof, Vec3 size) {
  static const auto unit = BuildBox({2.2f, 1.3f, 1.6f}, {0, 0.65f, 0}, "RoofUnit");
  static const auto tank = BuildCylinder(1.1f, 2.2f, 10, "WaterTank");
  int units = random.Range(1, 4);
  for (int u = 0; u < units; ++u) {
    Vec3 offset{random.Range(-size.x * 0.3f, size.x * 0.3f), 0, random.Range(-size.z * 0.3f, size.z * 0.3f)};
    world.Add(*unit, p.roofUnit, roof + offset, Quat::Euler(0, random.Chance(0.5f) ? 90.0f : 0.0f, 0));
  }
  // The tank's underside is 1.5 m above the roof (2.6 less half its height), which clears the 1.3
  // m roof units.
  if (random.Chance(0.3f)) world.Add(*tank, p.trunk, roof + Vec3{size.x * 0.25f, 2.6f, -size.z * 0.2f});
}

}  // namespace

void AddTownBuilding(StaticWorldBuilder& world, const WorldPalette& p, Random& random, Vec3 at, Vec3 size,
                     unsigned streetSides) {
  // `size` is replaced by the crown's size on towers, but the shop rows and the billboard test
  // need the full footprint and height.
  const Vec3 base = size;
  const auto& facade = p.facades[static_cast<size_t>(random.Range(0, static_cast<int>(p.facades.size())))];
  world.Add(*BuildingMesh(size), facade, at);
  float top = size.y;
  if (size.y > 32) {  // a set-back crown on the towers, so the skyline steps
    // The crown's height is rounded to a multiple of 3.5 m: a 40 m tower gives 8.8 m, rounded to
    // 10.5 m, so `top` becomes 50.5 m.
    Vec3 crown{size.x * 0.68f, std::round(size.y * 0.22f / 3.5f) * 3.5f, size.z * 0.68f};
    world.Add(*BuildBox({size.x + 0.4f, 0.6f, size.z + 0.4f}), p.roof, at + Vec3{0, top + 0.3f, 0});
    world.Add(*BuildingMesh(crown), facade, at + Vec3{0, top, 0});
    top += crown.y;
    size = crown;
    if (random.Chance(0.5f)) world.Add(*BuildCylinder(0.15f, 8, 6), p.lampPost, at + Vec3{0, top + 4, 0});  // an aerial
  }
  // `top` and `size` now describe the highest block, crown or not. The slab is 0.6 m thick, hence
  // the roof units start at top + 0.6.
  world.Add(*BuildBox({size.x + 0.4f, 0.6f, size.z + 0.4f}), p.roof, at + Vec3{0, top + 0.3f, 0});
  AddRoofUnits(world, p, random, at + Vec3{0, top + 0.6f, 0}, size);
  auto sides = Sides(base);
  for (size_t k = 0; k < sides.size(); ++k)
    if (streetSides >> k & 1u) AddShopRow(world, p, random, at, sides[k]);
  // Now and then an advertising board on the roof of a lower building, facing its street.
  if (base.y < 30 && streetSides && random.Chance(0.18f)) {
    // The lowest set bit wins, so with streets on −x and −z the board faces −x. The non-zero test
    // above is what lets this search end.
    size_t k = 0;
    while (!(streetSides >> k & 1u)) ++k;
    const Side& side = sides[k];
    Quat facing = Quat::LookRotation(side.out);
    // The board stands 2 m in from the wall. Buildings this low never have a crown, so the roof
    // edge is still the footprint's edge.
    Vec3 along = Right(side.out), edge = at + side.out * (side.depth - 2) + Vec3{0, top + 0.6f, 0};
    float width = std::min(14.0f, side.length * 0.7f);
    const auto& ad = p.adBoards[static_cast<size_t>(random.Range(0, static_cast<int>(p.adBoards.size())))];
    // The board keeps its sign's proportions (reading the size does not paint the texture).
    const auto& sign = ad->mainTexture();
    float height = width * static_cast<float>(sign->height()) / static_cast<float>(sign->width());
    // The board's lower edge is 2 m above the roof slab, and the 2.2 m posts overlap it by 0.2 m
    // so that no gap shows.
    world.Add(*BuildBox({width, height, 0.25f}), ad, edge + Vec3{0, 2 + height / 2, 0}, facing);
    for (float s : {-0.35f, 0.35f})
      world.Add(*BuildBox({0.25f, 2.2f, 0.25f}), p.lampPost, edge + along * (s * width) + Vec3{0, 1.1f, 0});
  }
}

void AddHouse(StaticWorldBuilder& world, const WorldPalette& p, Random& random, Vec3 at, Vec3 size) {
  const auto& facade = p.facades[static_cast<size_t>(random.Chance(0.5f) ? 0 : 1)];
  world.Add(*BuildingMesh(size), facade, at);
  // The roof spans the shorter side and runs along the longer one. A house 12 m in x and 8 m in z
  // gets a roof 8.8 wide, 2.8 high and 12.6 long, turned 90° to lie along x; a square house takes
  // the turned case too.
  bool alongZ = size.z > size.x;
  Vec3 roof =
      alongZ ? Vec3{size.x + 0.8f, size.x * 0.35f, size.z + 0.6f} : Vec3{size.z + 0.8f, size.z * 0.35f, size.x + 0.6f};
  world.Add(*GableRoofMesh(roof), p.roofTiles, at + Vec3{0, size.y, 0}, Quat::Euler(0, alongZ ? 0.0f : 90.0f, 0));
  if (random.Chance(0.5f))  // a chimney
    world.Add(*BuildBox({0.8f, 2.2f, 0.8f}), p.roof, at + Vec3{size.x * 0.2f, size.y + roof.y * 0.7f, size.z * 0.15f});
}

// `facing` has to be a unit vector along ±x or ±z: the walls, roof and collider are never rotated,
// their x and z sizes are only swapped, while the doors and sign do turn with it.
void AddTuningShopExterior(StaticWorldBuilder& world, const WorldPalette& p, Vec3 at, Vec3 facing) {
  // A workshop 26 m along the street, 16 m deep, 8 m high: three roll-up doors under an orange
  // band, the sign on a board above the roof line.
  Vec3 size{16, 8, 26};
  Quat turn = Quat::LookRotation(facing);
  Vec3 along = Right(facing);
  bool alongX = std::abs(facing.x) > 0.5f;
  Vec3 footprint = alongX ? Vec3{size.x, size.y, size.z} : Vec3{size.z, size.y, size.x};
  world.Add(*BuildingMesh(footprint), p.facades[7], at);
  world.Add(*BuildBox({footprint.x + 0.4f, 0.6f, footprint.z + 0.4f}), p.roof, at + Vec3{0, size.y + 0.3f, 0});
  Vec3 front = at + facing * (size.x / 2);
  world.Add(*BuildBox({size.z, 1, 0.3f}), p.gate, front + Vec3{0, 6.2f, 0}, turn);
  static const auto door = BuildBox({6, 5, 0.2f}, {0, 2.5f, 0}, "RollUpDoor");
  static const auto slat = BuildBox({6, 0.06f, 0.05f}, {}, "DoorSlat");
  // Door centres at −8, 0 and 8 m leave 2 m between the 6 m doors and keep the outer edges at 11
  // m, inside the 13 m half-length.
  for (int d = -1; d <= 1; ++d) {
    Vec3 c = front + along * (8.0f * static_cast<float>(d)) + facing * 0.1f;
    world.Add(*door, p.lampPost, c, turn);
    for (int s = 1; s < 10; ++s)
      world.Add(*slat, p.roofUnit, c + facing * 0.12f + Vec3{0, 0.5f * static_cast<float>(s), 0}, turn);
  }
  // The sign's lower edge meets the top of the roof slab (1.9 − 1.3 = 0.6 m); the posts sit 0.2 m
  // further back, behind the board.
  world.Add(*BuildBox({18, 2.6f, 0.25f}), p.tuningSign, front + Vec3{0, size.y + 1.9f, 0} - facing * 1.5f, turn);
  world.Add(*BuildBox({0.3f, 2, 0.3f}), p.lampPost, front + Vec3{0, size.y + 0.6f, 0} - facing * 1.7f + along * 6);
  world.Add(*BuildBox({0.3f, 2, 0.3f}), p.lampPost, front + Vec3{0, size.y + 0.6f, 0} - facing * 1.7f - along * 6);
  world.AddBox(at + Vec3{0, size.y / 2, 0}, footprint, {}, "Building");
}

// Takes `facing` under the same axis-aligned rule as the tuning shop, since here too the footprint
// is swapped and not turned.
void AddCarShopExterior(StaticWorldBuilder& world, const WorldPalette& p, Vec3 at, Vec3 facing) {
  // A glass showroom 28 m along the street, 18 m deep, 9 m high, with a blue sign board and a
  // row of flags along the front.
  Vec3 size{18, 9, 28};
  Quat turn = Quat::LookRotation(facing);
  Vec3 along = Right(facing);
  bool alongX = std::abs(facing.x) > 0.5f;
  Vec3 footprint = alongX ? Vec3{size.x, size.y, size.z} : Vec3{size.z, size.y, size.x};
  world.Add(*BuildingMesh(footprint), p.facades[4], at);
  world.Add(*BuildBox({footprint.x + 1.6f, 0.8f, footprint.z + 1.6f}), p.standFrame, at + Vec3{0, size.y + 0.4f, 0});
  Vec3 front = at + facing * (size.x / 2);
  world.Add(*BuildBox({20, 2.6f, 0.25f}), p.carShopSign, front + Vec3{0, size.y + 2.1f, 0} - facing * 1.5f, turn);
  static const auto pole = BuildCylinder(0.06f, 7, 6, "FlagPole");
  static const auto flag = BuildBox({0.04f, 1.6f, 1.1f}, {0, 0, -0.55f}, "Flag");
  for (int f = 0; f < 4; ++f) {
    // Poles stand at −9, −3, 3 and 9 m along the front, one for each of the first four palette
    // flags, well outside the roof's 0.8 m overhang.
    Vec3 base = front + facing * 4.8f + along * (-9.0f + 6.0f * static_cast<float>(f));
    world.Add(*pole, p.lampPost, base + Vec3{0, 3.5f, 0});
    world.Add(*flag, p.flags[static_cast<size_t>(f)], base + Vec3{0, 6.1f, 0}, Quat::LookRotation(along));
  }
  world.AddBox(at + Vec3{0, size.y / 2, 0}, footprint, {}, "Building");
}

}  // namespace cw::content
