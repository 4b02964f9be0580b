/*
 * Creates the light, the ground, the pillars and two box cars, and returns the transforms that
 * cameras aim at or ride on. Solid makes each visible piece; colliders are added afterwards, to
 * the ground and the pillars only. The returned pointers refer to objects of the scene, so they
 * are of use only while those exist.
 */
#include "content/camera_test/camera_test_world.h"

#include <memory>
#include <string>

#include "content/camera_test/circle_runner.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collision_mesh.h"
#include "platform/physics/mesh_collider.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"

namespace cw::content {

namespace {

std::shared_ptr<Material> Paint(std::string name, Color color) {
  auto m = std::make_shared<Material>(std::move(name));
  m->SetColor(color);
  return m;
}

GameObject* Solid(Scene& scene, std::string name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                  Vec3 position, Transform* parent = nullptr) {
  GameObject* o = scene.CreateObject(std::move(name), parent);
  o->transform().SetLocalPosition(position);
  o->AddComponent<MeshFilter>(std::move(mesh));
  o->AddComponent<MeshRenderer>()->SetMaterial(std::move(material));
  return o;
}

// The origin is at ground level. The body spans 0.15 to 0.95 in height and the cabin 0.95 to 1.55,
// so one sits exactly on the other; changing one box means moving the other. The cabin is a child
// and travels with the body.
GameObject* Car(Scene& scene, std::string name, Color body, Vec3 position) {
  GameObject* car =
      Solid(scene, name, BuildBox({1.9f, 0.8f, 4.3f}, {0, 0.55f, 0}), Paint(name + "Body", body), position);
  Solid(scene, "Cabin", BuildBox({1.6f, 0.6f, 2.2f}, {0, 1.25f, -0.3f}), Paint(name + "Glass", {0.15f, 0.2f, 0.25f, 1}),
        {}, &car->transform());
  return car;
}

}  // namespace

CameraTestWorld BuildCameraTestWorld(Scene& scene) {
  CameraTestWorld world;

  GameObject* sun = scene.CreateObject("Sun");
  sun->transform().SetRotation(Quat::Euler(50, -30, 0));
  auto* light = sun->AddComponent<Light>();
  light->type = LightType::Directional;
  light->shadows = LightShadows::Soft;

  auto groundMesh = BuildPlane({80, 80}, 8, 8, "Ground");
  GameObject* ground = Solid(scene, "Ground", groundMesh, Paint("Ground", {0.35f, 0.4f, 0.35f, 1}), {});
  // Collision uses the same vertices and indices as the drawn plane, so the two cannot drift
  // apart.
  ground->AddComponent<MeshCollider>()->mesh =
      std::make_shared<CollisionMesh>("Ground", groundMesh->vertices(), groundMesh->indices());

  // Pillars near the parked car: orbit behind one and the view camera comes in front of it.
  auto pillarMesh = BuildBox({0.8f, 4, 0.8f}, {0, 2, 0}, "Pillar");
  auto pillarPaint = Paint("Pillar", {0.75f, 0.72f, 0.65f, 1});
  const Vec3 pillars[] = {{3.5f, 0, 3.5f}, {-3.5f, 0, 3.5f}, {3.5f, 0, -3.5f}, {-3.5f, 0, -3.5f}, {0, 0, 6}};
  for (Vec3 at : pillars) {
    auto* box = Solid(scene, "Pillar", pillarMesh, pillarPaint, at)->AddComponent<BoxCollider>();
    // Repeats the pillar mesh's size and centre, 0 to 4 in height; change them together or cameras
    // will react to something other than what is seen.
    box->size = {0.8f, 4, 0.8f};
    box->center = {0, 2, 0};
  }

  Car(scene, "ParkedCar", {0.8f, 0.1f, 0.1f, 1}, {});
  // An object of its own and not a child of the parked car, so moving that car means moving this
  // point too.
  world.carCentre = &scene.CreateObject("CarCentre")->transform();
  world.carCentre->SetPosition({0, 0.8f, 0});

  // Starts at z = 14 to match the radius below: at angle 0 the runner's place is `radius` along z
  // from the centre, so it does not jump on the first frame.
  GameObject* runner = Car(scene, "Runner", {0.1f, 0.3f, 0.85f, 1}, {0, 0, 14});
  auto* circle = runner->AddComponent<CircleRunner>();
  circle->radius = 14;
  world.runner = &runner->transform();
  // Both points are children of the runner, so they move and turn with it without any code of
  // their own. A pitch of 90 makes this one look straight down.
  world.mapPoint = &runner->CreateChild("MapPoint")->transform();
  world.mapPoint->SetLocalPosition({0, 40, 0});
  world.mapPoint->SetLocalRotation(Quat::Euler(90, 0, 0));
  world.rearPoint = &runner->CreateChild("RearPoint")->transform();
  world.rearPoint->SetLocalPosition({0, 1.3f, -0.4f});
  world.rearPoint->SetLocalRotation(Quat::Euler(5, 180, 0));
  return world;
}

}  // namespace cw::content
