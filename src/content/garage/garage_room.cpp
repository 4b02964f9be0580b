/*
 * Builds a showroom interior from a plane, boxes and cylinders and returns the car stand, the sun
 * and the sky for the garage controller to use. BuildGarageRoom makes one set of materials from
 * the caller's colours and lends it to the shell, platform and props steps; the lights step fills
 * in the sun and sky of the result. Solid and Block create the drawn pieces, which hang under one
 * "GarageRoom" object. Placement is in metres with the platform's centre at the origin, and
 * several offsets are tuned so that one piece just clears or covers another, so moving one often
 * means moving its neighbours.
 */
#include "content/garage/garage_room.h"

#include <cmath>
#include <memory>
#include <string>

#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collision_mesh.h"
#include "platform/physics/mesh_collider.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/time_of_day_sky.h"

namespace cw::content {

namespace {

constexpr float kPi = 3.14159265f;
// This holds for the back and left walls only; the front and right walls stand 4 m further out, at
// +14.
constexpr float kRoomHalf = 10;   // m from the platform to the back walls
constexpr float kRoomHeight = 6;  // m
constexpr float kPlatformRadius = 3.4f;
// Height of the upper face above the floor. The top, its collider, both LED rings and the car
// stand are placed from it, so they move together.
constexpr float kPlatformTop = 0.14f;

// Both gloss properties get the same value so that highlights and reflections stay in step.
std::shared_ptr<Material> Lit(std::string name, Color color, float gloss, float metallic = 0) {
  auto m = std::make_shared<Material>(std::move(name));
  m->SetColor(color);
  m->SetFloat("_Glossiness", gloss);
  m->SetFloat("_ReflectionGlossiness", gloss);
  m->SetFloat("_Metallic", metallic);
  return m;
}

// The unlit shader shows the colour at full strength whatever the lights do, so a plain box reads
// as a lamp. It throws no light on its surroundings; the Light components made in BuildLights do
// that.
std::shared_ptr<Material> Glow(std::string name, Color color) {
  auto m = std::make_shared<Material>(std::move(name), "Unlit/Color");
  m->SetColor(color);
  return m;
}

// One set serves the whole room, so changing a material later changes each piece that shares it.
struct Materials {
  std::shared_ptr<Material> floor = Lit("GarageFloor", {0.07f, 0.075f, 0.085f, 1}, 0.88f);
  // These three take the caller's colours; the other members keep the defaults written beside
  // them. cyanLight follows look.glow, so it is cyan only by default: a glow of {0.3, 1, 0.45}
  // makes it green.
  explicit Materials(const RoomLook& look)
      : wall(Lit("GarageWall", look.wall, 0.25f)),
        accentLight(Glow("GarageAccentLight", look.accent)),
        cyanLight(Glow("GarageCyanLight", look.glow)) {}
  std::shared_ptr<Material> wall;
  std::shared_ptr<Material> rib = Lit("GarageWallRib", {0.24f, 0.25f, 0.29f, 1}, 0.45f, 0.3f);
  std::shared_ptr<Material> ceiling = Lit("GarageCeiling", {0.09f, 0.09f, 0.1f, 1}, 0.1f);
  std::shared_ptr<Material> platform = Lit("GaragePlatform", {0.13f, 0.135f, 0.15f, 1}, 0.78f, 0.55f);
  std::shared_ptr<Material> platformTop = Lit("GaragePlatformTop", {0.2f, 0.21f, 0.23f, 1}, 0.65f, 0.2f);
  std::shared_ptr<Material> door = Lit("GarageDoor", {0.28f, 0.29f, 0.32f, 1}, 0.4f, 0.5f);
  std::shared_ptr<Material> cabinet = Lit("GarageCabinet", {0.72f, 0.1f, 0.08f, 1}, 0.7f, 0.2f);
  std::shared_ptr<Material> steel = Lit("GarageSteel", {0.55f, 0.57f, 0.6f, 1}, 0.75f, 0.9f);
  std::shared_ptr<Material> rubber = Lit("GarageRubber", {0.04f, 0.04f, 0.045f, 1}, 0.2f);
  std::shared_ptr<Material> wood = Lit("GarageCrate", {0.45f, 0.32f, 0.18f, 1}, 0.2f);
  std::shared_ptr<Material> stripLight = Glow("GarageStripLight", {0.85f, 0.93f, 1.0f, 1});
  std::shared_ptr<Material> accentLight;
  std::shared_ptr<Material> cyanLight;
  std::shared_ptr<Material> panelLight = Glow("GarageCeilingPanel", {0.95f, 0.97f, 1.0f, 1});
};

// Position and rotation are local to the parent; with a null parent the object goes to the scene
// root. It is returned so that the caller can add to it, as BuildShell does with the floor's
// collider.
GameObject* Solid(Scene& scene, GameObject* parent, std::string name, std::shared_ptr<Mesh> mesh,
                  std::shared_ptr<Material> material, Vec3 position, Quat rotation = Quat::Identity()) {
  GameObject* o = parent ? parent->CreateChild(std::move(name)) : scene.CreateObject(std::move(name));
  o->transform().SetLocalPosition(position);
  o->transform().SetLocalRotation(rotation);
  o->AddComponent<MeshFilter>(std::move(mesh));
  o->AddComponent<MeshRenderer>()->SetMaterial(std::move(material));
  return o;
}

GameObject* Block(Scene& scene, GameObject* parent, std::string name, Vec3 size, Vec3 position,
                  std::shared_ptr<Material> material, Quat rotation = Quat::Identity()) {
  // The name is copied, not moved, because C++ leaves the order of argument evaluation open and a
  // move could empty it before its other use. Each call builds a new mesh, so the tyres and LEDs
  // build one mesh and call Solid instead.
  return Solid(scene, parent, name, BuildBox(size, {}, name), std::move(material), position, rotation);
}

void BuildShell(Scene& scene, GameObject& room, const Materials& m) {
  auto floorMesh = BuildPlane({2 * kRoomHalf + 8, 2 * kRoomHalf + 8}, 4, 4, "GarageFloor");
  GameObject* floor = Solid(scene, &room, "Floor", floorMesh, m.floor, {0, 0, 0});
  // Physics gets the same vertices and indices as the drawn floor. The walls, ceiling and props
  // get no collider here.
  floor->AddComponent<MeshCollider>()->mesh =
      std::make_shared<CollisionMesh>("GarageFloor", floorMesh->vertices(), floorMesh->indices());

  const float span = 2 * kRoomHalf + 8;
  // Walls are 28 m long and centred on the origin, reaching -14 to 14. The back and left ones
  // stand at -10, so they run 4 m past the corner they share and still reach the front and right
  // walls.
  Block(scene, &room, "BackWall", {span, kRoomHeight, 0.3f}, {0, kRoomHeight / 2, -kRoomHalf}, m.wall);
  Block(scene, &room, "LeftWall", {0.3f, kRoomHeight, span}, {-kRoomHalf, kRoomHeight / 2, 0}, m.wall);
  Block(scene, &room, "FrontWall", {span, kRoomHeight, 0.3f}, {0, kRoomHeight / 2, kRoomHalf + 4}, m.wall);
  Block(scene, &room, "RightWall", {0.3f, kRoomHeight, span}, {kRoomHalf + 4, kRoomHeight / 2, 0}, m.wall);
  Block(scene, &room, "Ceiling", {span, 0.3f, span}, {0, kRoomHeight, 0}, m.ceiling);

  // Ribs, a light strip under the roof line and an amber skirting line along both back walls.
  for (int i = -4; i <= 4; ++i) {
    float at = static_cast<float>(i) * 2.4f;
    // The back wall's inner face is at -9.85 and a rib reaches -9.675, standing 0.175 m proud. The
    // strips and skirting below are centred at -9.64 so that they pass in front of the ribs.
    Block(scene, &room, "BackRib", {0.35f, kRoomHeight, 0.25f}, {at, kRoomHeight / 2, -kRoomHalf + 0.2f}, m.rib);
    Block(scene, &room, "LeftRib", {0.25f, kRoomHeight, 0.35f}, {-kRoomHalf + 0.2f, kRoomHeight / 2, at}, m.rib);
  }
  Block(scene, &room, "BackStrip", {span, 0.09f, 0.08f}, {0, 4.4f, -kRoomHalf + 0.36f}, m.stripLight);
  Block(scene, &room, "LeftStrip", {0.08f, 0.09f, span}, {-kRoomHalf + 0.36f, 4.4f, 0}, m.stripLight);
  Block(scene, &room, "BackSkirting", {span, 0.05f, 0.06f}, {0, 0.35f, -kRoomHalf + 0.36f}, m.accentLight);
  Block(scene, &room, "LeftSkirting", {0.06f, 0.05f, span}, {-kRoomHalf + 0.36f, 0.35f, 0}, m.accentLight);

  // A roller door in the back wall, its slats catching the light.
  GameObject* door = room.CreateChild("RollerDoor");
  door->transform().SetLocalPosition({-2.5f, 0, -kRoomHalf + 0.3f});
  Block(scene, door, "Frame", {6.6f, 4.2f, 0.1f}, {0, 2.1f, 0}, m.rib);
  // Slats 0.26 m high at a 0.3 m pitch leave 0.04 m gaps. The last is centred at 0.2 + 12 * 0.3 =
  // 3.8, so its top at 3.93 stays within the 4.2 m frame.
  for (int i = 0; i < 13; ++i)
    Block(scene, door, "Slat", {6.2f, 0.26f, 0.12f}, {0, 0.2f + static_cast<float>(i) * 0.3f, 0.06f}, m.door);

  // Chevrons of light on the left wall, pointing the way out to the road.
  for (int i = 0; i < 3; ++i) {
    float z = -3.5f + static_cast<float>(i) * 1.1f;
    // Two bars leaning opposite ways make one chevron. Half a bar covers 0.65 * cos 35 = 0.53 m of
    // height, more than the 0.45 m offset from 2.6, so the inner ends overlap and close the tip.
    Block(scene, &room, "Chevron", {0.06f, 1.3f, 0.12f}, {-kRoomHalf + 0.4f, 2.6f + 0.45f, z}, m.cyanLight,
          Quat::Euler(-35, 0, 0));
    Block(scene, &room, "Chevron", {0.06f, 1.3f, 0.12f}, {-kRoomHalf + 0.4f, 2.6f - 0.45f, z}, m.cyanLight,
          Quat::Euler(35, 0, 0));
  }

  // Ceiling light panels over the platform.
  for (int x = -1; x <= 1; ++x)
    for (int z = -1; z <= 1; ++z)
      if (x != 0 || z != 0)
        Block(scene, &room, "CeilingPanel", {1.6f, 0.05f, 0.5f},
              {static_cast<float>(x) * 2.6f, kRoomHeight - 0.18f, static_cast<float>(z) * 2.6f}, m.panelLight);
}

void BuildPlatform(Scene& scene, GameObject& room, const Materials& m) {
  GameObject* platform = room.CreateChild("DisplayPlatform");
  // Base and top both stand on the floor; the base is wider and lower, which leaves a step 0.15 m
  // wide round the rim.
  Solid(scene, platform, "Base", BuildCylinder(kPlatformRadius + 0.15f, 0.08f, 64, "PlatformBase"), m.platform,
        {0, 0.04f, 0});
  Solid(scene, platform, "Top", BuildCylinder(kPlatformRadius, kPlatformTop, 64, "PlatformTop"), m.platformTop,
        {0, kPlatformTop / 2, 0});
  auto* collider = platform->AddComponent<BoxCollider>();
  // A box stands in for the disc, 2 * 3.4 * 0.8 = 5.44 m a side, with its upper face level with
  // the drawn one.
  collider->size = {2 * kPlatformRadius * 0.8f, kPlatformTop, 2 * kPlatformRadius * 0.8f};
  collider->center = {0, kPlatformTop / 2, 0};

  // An LED ring round the edge and a thinner one inside.
  auto segment = BuildBox({0.46f, 0.03f, 0.05f}, {}, "PlatformLed");
  constexpr int kSegments = 48;
  for (int i = 0; i < kSegments; ++i) {
    // The cast comes before the division, since integer division would give 0 for each i. Angles
    // start at +z: i = 12 is a quarter turn, at x = 3.42 and z = 0.
    float a = static_cast<float>(i) / kSegments * 2 * kPi;
    float r = kPlatformRadius + 0.02f;
    Solid(scene, platform, "Led", segment, m.accentLight, {std::sin(a) * r, kPlatformTop - 0.035f, std::cos(a) * r},
          Quat::Euler(0, a * 180 / kPi + 90, 0));
  }
  auto inner = BuildBox({0.3f, 0.012f, 0.03f}, {}, "PlatformInnerLed");
  for (int i = 0; i < 40; ++i) {
    float a = static_cast<float>(i) / 40 * 2 * kPi;
    float r = kPlatformRadius - 0.5f;
    // Raised by half its 0.012 m thickness so that it lies on the surface instead of sinking into
    // it.
    Solid(scene, platform, "InnerLed", inner, m.cyanLight, {std::sin(a) * r, kPlatformTop + 0.006f, std::cos(a) * r},
          Quat::Euler(0, a * 180 / kPi + 90, 0));
  }
}

void BuildProps(Scene& scene, GameObject& room, const Materials& m) {
  // Tool cabinets along the left wall.
  GameObject* cabinets = room.CreateChild("ToolCabinets");
  cabinets->transform().SetLocalPosition({-kRoomHalf + 0.75f, 0, 2.2f});
  for (int i = 0; i < 3; ++i) {
    float z = static_cast<float>(i) * 1.35f;
    Block(scene, cabinets, "Cabinet", {0.9f, 1.05f, 1.25f}, {0, 0.55f, z}, m.cabinet);
    for (int d = 0; d < 4; ++d)
      Block(scene, cabinets, "Handle", {0.04f, 0.03f, 0.6f}, {0.47f, 0.2f + static_cast<float>(d) * 0.24f, z}, m.steel);
  }
  // Centred on the middle cabinet. The three span 2 * 1.35 + 1.25 = 3.95 m, so the top overhangs
  // by 0.075 m at each end.
  Block(scene, cabinets, "Worktop", {1.0f, 0.06f, 4.1f}, {0, 1.1f, 1.35f}, m.steel);

  // Stacks of tyres in the corner.
  auto tyre = BuildCylinder(0.34f, 0.24f, 28, "TyreStack");
  const Vec3 stacks[] = {{-8.6f, 0, -8.3f}, {-7.7f, 0, -8.7f}, {-8.7f, 0, -7.3f}};
  // Read with the same index as stacks, so a new stack needs an entry in both arrays and a higher
  // loop bound.
  int heights[] = {5, 4, 3};
  for (int s = 0; s < 3; ++s)
    for (int h = 0; h < heights[s]; ++h)
      Solid(scene, &room, "Tyre", tyre, m.rubber, stacks[s] + Vec3{0, 0.12f + static_cast<float>(h) * 0.25f, 0});

  // Crates on a steel shelf by the back wall.
  GameObject* shelf = room.CreateChild("Shelf");
  shelf->transform().SetLocalPosition({3.8f, 0, -kRoomHalf + 0.6f});
  for (int level = 0; level < 3; ++level)
    Block(scene, shelf, "Board", {3.2f, 0.05f, 0.7f}, {0, 0.4f + static_cast<float>(level) * 0.85f, 0}, m.steel);
  for (float x : {-1.55f, 1.55f}) Block(scene, shelf, "Post", {0.06f, 2.2f, 0.06f}, {x, 1.1f, 0}, m.steel);
  // A crate's height follows from its board: 0.4 + 0.025 to the upper face, plus half the crate's
  // 0.5 m, plus 5 mm of clearance gives 0.68. Moving a board means moving its crates by hand.
  Block(scene, shelf, "Crate", {0.8f, 0.5f, 0.55f}, {-0.8f, 0.68f, 0}, m.wood);
  Block(scene, shelf, "Crate", {0.6f, 0.4f, 0.5f}, {0.6f, 1.48f, 0}, m.wood);
  Block(scene, shelf, "Crate", {0.9f, 0.6f, 0.55f}, {0.4f, 0.73f, 0}, m.wood);
}

void BuildLights(Scene& scene, GameObject& room, GarageRoom& out) {
  GameObject* sun = room.CreateChild("Skylight");
  out.sun = sun->AddComponent<Light>();
  out.sun->type = LightType::Directional;
  out.sun->shadows = LightShadows::Soft;  // the garage turns it off when it opens
  out.sky = room.AddComponent<TimeOfDaySky>();
  out.sky->sun = out.sun;
  out.sky->sunIntensity = 0.45f;
  out.sky->rotation = -40;

  struct LightSetup {
    const char* name;
    LightType type;
    Vec3 position;
    Vec3 euler;
    Color color;
    float intensity;
    float range;
    float angle;
    LightShadows shadows;
  };
  // Rows are filled by position, in the order of the fields above. Of these five, only ShowLight
  // casts shadows.
  const LightSetup lights[] = {
      {"ShowLight",
       LightType::Spot,
       {0, 5.6f, 0.3f},
       {90, 0, 0},
       {1, 0.97f, 0.92f, 1},
       3.2f,
       12,
       75,
       LightShadows::Soft},
      {"KeyLight", LightType::Point, {4.5f, 3.2f, 4.5f}, {}, {1, 0.92f, 0.82f, 1}, 1.3f, 14, 0, LightShadows::None},
      {"FillLight", LightType::Point, {-5, 2.6f, 3}, {}, {0.55f, 0.72f, 1, 1}, 0.9f, 12, 0, LightShadows::None},
      {"RimLight", LightType::Point, {-3.5f, 2.8f, -5}, {}, {1, 0.6f, 0.2f, 1}, 1.1f, 10, 0, LightShadows::None},
      {"WallWash", LightType::Point, {-7.5f, 4.6f, -7.5f}, {}, {0.8f, 0.88f, 1, 1}, 0.8f, 9, 0, LightShadows::None},
  };
  for (const LightSetup& setup : lights) {
    GameObject* o = room.CreateChild(setup.name);
    o->transform().SetLocalPosition(setup.position);
    o->transform().SetLocalEulerAngles(setup.euler);
    auto* light = o->AddComponent<Light>();
    light->type = setup.type;
    light->color = setup.color;
    light->intensity = setup.intensity;
    light->range = setup.range;
    // Point lights carry an angle of 0 here, which leaves the component's own default in place.
    if (setup.angle > 0) light->spotAngle = setup.angle;
    light->shadows = setup.shadows;
  }
  (void)scene;
}

}  // namespace

GarageRoom BuildGarageRoom(Scene& scene, const RoomLook& look) {
  GarageRoom out;
  Materials m(look);
  GameObject* room = scene.CreateObject("GarageRoom");
  BuildShell(scene, *room, m);
  BuildPlatform(scene, *room, m);
  BuildProps(scene, *room, m);
  BuildLights(scene, *room, out);

  // Made at the scene root and not under the room, so its world position is set: 0.14 + 0.05 puts
  // it 5 cm above the platform's top.
  out.carPosition = scene.CreateObject("CarPosition");
  out.carPosition->transform().SetPosition({0, kPlatformTop + 0.05f, 0});
  return out;
}

}  // namespace cw::content
