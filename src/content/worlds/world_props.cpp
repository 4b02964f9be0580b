/*
 * Builds the moving and decorative props of the free-roam world and of a stunt course. The two
 * public functions choose the places and call one builder per kind of prop, which assembles a
 * small tree of objects: still parts carry a mesh and a material, while a moving part gets a pivot
 * object of its own with a mover component. Pivots are placed in world coordinates and meshes in
 * their parent's local ones, so the two kinds of offset must not be mixed. Props that should push
 * the car also get a box collider and a kinematic body.
 */
#include "content/worlds/world_props.h"

#include <memory>
#include <string>

#include "content/worlds/freeroam_layout.h"
#include "content/worlds/world_palette.h"
#include "game/props/animationtexture.h"
#include "game/props/basic_turner.h"
#include "game/props/distance_disable_object.h"
#include "game/props/hammer_mover.h"
#include "game/props/object_rotator.h"
#include "game/props/platform_mover.h"
#include "game/props/rigidbody_rotator.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"

namespace cw::content {
namespace {

// Makes a drawn child only, with no collider or body. Position and rotation are relative to
// `parent`, so the part follows whatever turns or moves that parent.
GameObject* Part(Scene& scene, Transform* parent, const std::string& name, std::shared_ptr<Mesh> mesh,
                 std::shared_ptr<Material> material, Vec3 localAt, Quat rotation = {}) {
  GameObject* o = scene.CreateObject(name, parent);
  o->transform().SetLocalPosition(localAt);
  o->transform().SetLocalRotation(rotation);
  o->AddComponent<MeshFilter>(std::move(mesh));
  o->AddComponent<MeshRenderer>()->SetMaterial(std::move(material));
  return o;
}

// `at` and `rotation` are in world space even when a parent is given, which is why callers pass
// `at + offset` for nested pivots. Leaving out the rotation gives world axes, not the parent's.
GameObject* Root(Scene& scene, Transform* parent, const std::string& name, Vec3 at, Quat rotation = {}) {
  GameObject* o = scene.CreateObject(name, parent);
  o->transform().SetPositionAndRotation(at, rotation);
  return o;
}

// A kinematic body, so the moving prop pushes the car rather than passing through it.
void Solid(GameObject& o, Vec3 size) {
  // The box is centred on the object's origin, so it fits a mesh of the same size placed at local
  // zero, as the lift's deck is.
  o.AddComponent<BoxCollider>()->size = size;
  o.AddComponent<Rigidbody>()->isKinematic = true;
}

// A windmill facing along -x: tower, nacelle, a hub turned by its kinematic body, four blades; the
// flower beds and rocks at its foot are shown only while the camera is near.
void AddWindmill(Scene& scene, Transform* parent, const std::string& name, Vec3 at, float speed,
                 const WorldPalette& p) {
  GameObject* mill = Root(scene, parent, name, at);
  Transform* m = &mill->transform();
  Part(scene, m, "Tower", BuildCylinder(0.8f, 14, 12), p.concrete, {0, 7, 0});
  Part(scene, m, "Nacelle", BuildBox({2.4f, 1.6f, 1.6f}), p.barrier, {0, 14.4f, 0});
  // The quarter turn lays the hub's local z along the world's x axis, so a spin about z sweeps the
  // blades through an upright plane. The nacelle's front is at x = -1.2 and the blades reach back
  // to -1.4 + 0.075 = -1.325, so they pass in front of it.
  GameObject* hub = Root(scene, m, "Hub", at + Vec3{-1.4f, 14.4f, 0}, Quat::Euler(0, 90, 0));
  Solid(*hub, {0.8f, 0.8f, 0.8f});
  auto* rotator = hub->AddComponent<game::RigidbodyRotator>();
  rotator->velocity = {0, 0, speed};
  // `turn` is applied twice, to carry the blade's centre round the hub and to point the blade
  // outwards. Each blade runs from 0.3 to 6.3 m from the axis, so the lowest tip passes 14.4 - 6.3
  // = 8.1 m above the foot.
  for (int b = 0; b < 4; ++b) {
    Quat turn = Quat::Euler(0, 0, 90.0f * static_cast<float>(b));
    Part(scene, &hub->transform(), "Blade" + std::to_string(b), BuildBox({0.7f, 6, 0.15f}), p.gate,
         turn * Vec3{0, 3.3f, 0}, turn);
  }
  GameObject* details = Root(scene, m, "Details", at);
  // Six groups stand 60° apart. Rocks lie 2.6 m from the axis and flowers about 3.7 m, the 0.8
  // sideways offset setting the flowers off from the line of the rocks.
  for (int k = 0; k < 6; ++k) {
    Quat around = Quat::Euler(0, 60.0f * static_cast<float>(k), 0);
    Part(scene, &details->transform(), "Rock" + std::to_string(k), BuildSphere(0.5f, 8, 6), p.concrete,
         around * Vec3{2.6f, 0.2f, 0});
    Part(scene, &details->transform(), "Flowers" + std::to_string(k), BuildCylinder(0.6f, 0.3f, 8), p.rampYellow,
         around * Vec3{3.6f, 0.15f, 0.8f});
  }
  // The component sits on the mill, not on the details it hides, so hiding them does not disable
  // the object that does the check.
  auto* cull = mill->AddComponent<game::DistanceDisableObject>();
  cull->distance = 120;
  cull->objectToDisable = details;
}

// A sign turning about the world's up axis on a post.
void AddRotatingSign(Scene& scene, Transform* parent, const std::string& name, Vec3 at, const WorldPalette& p) {
  GameObject* sign = Root(scene, parent, name, at);
  Part(scene, &sign->transform(), "Post", BuildCylinder(0.15f, 4, 8), p.lampPost, {0, 2, 0});
  // The board is a pivot of its own, so the post stays still while the face and star turn. The
  // face's lower edge is at 4.9 - 0.8 = 4.1 m, just above the 4 m post.
  GameObject* board = Root(scene, &sign->transform(), "Board", at + Vec3{0, 4.9f, 0});
  Part(scene, &board->transform(), "Face", BuildBox({3, 1.6f, 0.2f}), p.shopSign, {});
  Part(scene, &board->transform(), "Star", BuildSphere(0.35f, 10, 8), p.coin, {0, 1.2f, 0});
  auto* turn = board->AddComponent<game::ObjectRotator>();
  turn->rot_speed_y = 45;
}

std::shared_ptr<Material> ChevronMaterial() {
  // Built on the first call and kept for the rest of the program; later calls return the same
  // pointer.
  static std::shared_ptr<Material> material = [] {
    auto stripes = std::make_shared<Texture>("ChevronStripes", 64, 16, Color{0.1f, 0.1f, 0.1f, 1});
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 64; ++x) {
        // The row shifts the stripe, and the shift mirrors at mid-height: yellow starts at x = 0
        // in rows 0 and 15, and at x = 9 in rows 7 and 8, where (9 + 7) % 16 = 0. Six of every 16
        // pixels are yellow.
        int u = (x + (y < 8 ? y : 15 - y)) % 16;  // a ">" every 16 pixels
        if (u < 6) stripes->SetPixel(x, y, {1, 0.78f, 0.1f, 1});
      }
    // Scrolling moves the uvs past the texture's edge. The width of 64 holds four whole periods of
    // 16, so the pattern repeats without a seam.
    stripes->wrapMode = TextureWrap::Repeat;
    auto m = std::make_shared<Material>("Chevrons");
    m->SetMainTexture(stripes);
    return m;
  }();
  return material;
}

// An arrow board whose chevrons scroll (its own copy of the shared material).
void AddChevronBoard(Scene& scene, Transform* parent, const std::string& name, Vec3 at, Quat facing,
                     const WorldPalette& p) {
  GameObject* board = Root(scene, parent, name, at, facing);
  Part(scene, &board->transform(), "Legs", BuildBox({4.2f, 0.2f, 0.2f}), p.lampPost, {0, 0.9f, 0});
  GameObject* face = Part(scene, &board->transform(), "Face", BuildBox({4, 1, 0.1f}), ChevronMaterial(), {0, 1.5f, 0});
  face->AddComponent<game::Animationtexture>();
}

// A fan turning about its own x axis every physics step.
void AddFan(Scene& scene, Transform* parent, const std::string& name, Vec3 at, Quat facing, const WorldPalette& p) {
  GameObject* fan = Root(scene, parent, name, at, facing);
  Part(scene, &fan->transform(), "Frame", BuildBox({0.3f, 3.2f, 3.2f}), p.concrete, {0.3f, 0, 0});
  GameObject* rotor = Root(scene, &fan->transform(), "Rotor", at);
  // Root has just given the rotor world axes; clearing the local rotation lines it up with the
  // fan's facing. Without this the blades would not lie parallel to the frame on a turned fan.
  rotor->transform().SetLocalRotation({});
  // Blades reach 1.35 m from the axis, inside the frame's half-width of 1.6 m, and the frame's 0.3
  // m offset along x keeps it clear of them.
  for (int b = 0; b < 3; ++b) {
    Quat turn = Quat::Euler(120.0f * static_cast<float>(b), 0, 0);
    Part(scene, &rotor->transform(), "Blade" + std::to_string(b), BuildBox({0.1f, 1.3f, 0.4f}), p.barrier,
         turn * Vec3{0, 0.7f, 0}, turn);
  }
  rotor->AddComponent<game::BasicTurner>()->speed = 6;
}

}  // namespace

void AddFreeroamProps(Scene& scene, const WorldPalette& p) {
  Transform* root = &scene.CreateObject("WorldProps")->transform();
  // Beside the start road (x = 120) on its verge, and a pair in the park.
  AddWindmill(scene, root, "Windmill_0", {132.5f, 0, -20}, 60, p);
  // The park mills take their height from the ground at their own x and z, so both pairs of
  // numbers must change together when a mill is moved.
  AddWindmill(scene, root, "Windmill_1", {-200, freeroam::GroundHeight(-200, 150), 150}, 45, p);
  AddWindmill(scene, root, "Windmill_2", {-160, freeroam::GroundHeight(-160, 200), 200}, 50, p);
  AddRotatingSign(scene, root, "RotatingSign_0", {131.5f, 0, -60}, p);
  AddRotatingSign(scene, root, "RotatingSign_1", {8, 0, 8}, p);
  AddChevronBoard(scene, root, "Chevrons_0", {131, 0, -3}, Quat::Euler(0, -90, 0), p);
  AddFan(scene, root, "Fan_0", {132, 3, -75}, Quat::Euler(0, 180, 0), p);
  // The car park's lift: a platform rising 4 m and back.
  GameObject* lift = Root(scene, root, "Lift_0", {180 + 40, 0.3f, 180 + 35});
  Part(scene, &lift->transform(), "Deck", BuildBox({6, 0.4f, 6}), p.rampBlue, {});
  // The collider and body go on the lift itself, the object the mover is added to, so the deck's
  // mesh and its box travel together.
  Solid(*lift, {6, 0.4f, 6});
  auto* mover = lift->AddComponent<game::PlatformMover>();
  mover->moveDistance = {0, 4, 0};
  mover->movingTime = 2;
}

// `x`, `h` and `startZ` are world coordinates: the course's centre line, deck height and start.
// The props hang under `level` but are not placed relative to it.
void AddStuntProps(Scene& scene, Transform* level, float x, float h, float startZ, const WorldPalette& p) {
  Transform* root = &scene.CreateObject("CourseProps", level)->transform();
  // Parkour platforms beside the deck: up and down, and to and fro.
  for (int k = 0; k < 3; ++k) {
    // Platforms stand at startZ + 60, 150 and 240. The outer two rise 5 m, the middle one slides
    // 10 m along z, and their moving times of 1.5, 2 and 2.5 keep them out of step.
    float z = startZ + 60 + 90.0f * static_cast<float>(k);
    GameObject* platform = Root(scene, root, "Platform_" + std::to_string(k), {x + 16, h - 2, z});
    Part(scene, &platform->transform(), "Deck", BuildBox({6, 0.5f, 6}), k % 2 ? p.rampBlue : p.rampYellow, {});
    Solid(*platform, {6, 0.5f, 6});
    auto* mover = platform->AddComponent<game::PlatformMover>();
    mover->moveDistance = k % 2 ? Vec3{0, 0, 10} : Vec3{0, 5, 0};
    mover->movingTime = 1.5f + 0.5f * static_cast<float>(k);
  }
  // Hammers swinging on gantries at the deck's side, their heads high above the line.
  for (int k = 0; k < 2; ++k) {
    float z = startZ + 110 + 140.0f * static_cast<float>(k);
    GameObject* gantry = Root(scene, root, "Gantry_" + std::to_string(k), {x + 11, h, z});
    Part(scene, &gantry->transform(), "Post", BuildBox({0.6f, 14, 0.6f}), p.barrier, {0, 7, 0});
    GameObject* pivot = Root(scene, &gantry->transform(), "Hammer", {x + 11, h + 14, z});
    // The pivot is at the top of the 14 m post, with the arm and head hanging below it, so turning
    // the pivot swings both. Straight down, the head's underside is at 14 - 6.5 - 0.8 = 6.7 m
    // above the deck; tilted by 40° it is higher.
    pivot->transform().SetLocalEulerAngles({0, 0, -40});
    Part(scene, &pivot->transform(), "Arm", BuildBox({0.3f, 6, 0.3f}), p.lampPost, {0, -3, 0});
    Part(scene, &pivot->transform(), "Head", BuildBox({1.6f, 1.6f, 2.4f}), p.rampRed, {0, -6.5f, 0});
    pivot->AddComponent<game::HammerMover>()->rotateZ = 40;
  }
  // The mill's foot is at height 0, not at deck height `h` like the other props here.
  AddWindmill(scene, root, "Windmill", {x - 26, 0, startZ + 40}, 70, p);
  // At the start deck's edges, clear of the line.
  AddChevronBoard(scene, root, "Chevrons", {x - 5.6f, h, startZ + 24}, Quat::Euler(0, 90, 0), p);
  AddRotatingSign(scene, root, "Sign", {x + 5.6f, h, startZ + 8}, p);
  // The half turn puts the frame on the side towards the post and the rotor on the far side. The z
  // offset of 110 must match the first gantry's.
  AddFan(scene, root, "Fan", {x + 12, h + 10, startZ + 110}, Quat::Euler(0, 180, 0), p);  // on the first gantry
}

}  // namespace cw::content
