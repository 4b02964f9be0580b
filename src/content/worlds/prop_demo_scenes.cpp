/*
 * Registers two small scenes under fixed names, each with a callback that builds the scene it is
 * handed. Both builders follow one pattern: light the scene, lay a concrete floor, place the
 * objects on show, add a tagged camera, and last create an object carrying the game component
 * being demonstrated. The builders pass that component no references to the models, so the tags
 * and object names set here are what tell the objects apart.
 */
#include "content/worlds/prop_demo_scenes.h"

#include <string>

#include "content/worlds/world_atmosphere.h"
#include "content/worlds/world_palette.h"
#include "game/car/car_asset_paths.h"
#include "game/props/runtime_csg.h"
#include "game/props/viewer.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/resources/resources.h"

namespace cw::content {
namespace {

GameObject* Eye(Scene& scene, Vec3 at, Vec3 euler) {
  GameObject* cam = scene.CreateObject("Main Camera");
  cam->SetTag(std::string(Camera::kMainCameraTag));
  cam->transform().SetPositionAndRotation(at, Quat::Euler(euler));
  cam->AddComponent<Camera>()->fieldOfView = 50;
  return cam;
}

// The box is 1 m thick and centred 0.5 m below the object's origin, which puts its top face at y =
// 0. Mesh and collider take their sizes separately, so a change to one must be repeated in the
// other.
GameObject* Floor(Scene& scene, const WorldPalette& p) {
  GameObject* floor = scene.CreateObject("Floor");
  floor->AddComponent<MeshFilter>(BuildBox({200, 1, 200}, {0, -0.5f, 0}));
  floor->AddComponent<MeshRenderer>()->SetMaterial(p.concrete);
  auto* box = floor->AddComponent<BoxCollider>();
  box->size = {200, 1, 200};
  box->center = {0, -0.5f, 0};
  return floor;
}

void BuildModelViewer(Engine& engine, Scene& scene) {
  WorldPalette p = WorldPalette::Make();
  AddAtmosphere(engine, scene, {40, 30, 0}, 3);
  Floor(scene, p);
  int k = 0;
  // k advances only when a model is placed, so a failed load leaves no gap in the row: without
  // "040", the car "060" stands at x = 12 instead of 24.
  for (const char* id : {"010", "040", "060", "070"}) {
    GameObject* model = engine.resources().Load(game::CarPrefabPath(id));
    if (!model) continue;
    GameObject* car = scene.Instantiate(*model, {12.0f * static_cast<float>(k++), 0.1f, 0}, Quat::Euler(0, 30, 0));
    car->SetTag(std::string(game::Viewer::kTag));
    for (Rigidbody* body : car->GetComponentsInChildren<Rigidbody>(true)) body->isKinematic = true;  // a display
  }
  Eye(scene, {0, 3, -8}, {12, 0, 0});
  scene.CreateObject("Viewer")->AddComponent<game::Viewer>()->cameraDistance = 6;
}

void BuildCsgDemo(Engine& engine, Scene& scene) {
  WorldPalette p = WorldPalette::Make();
  AddAtmosphere(engine, scene, {40, 30, 0}, 3);
  Floor(scene, p);
  GameObject* cube = scene.CreateObject("Cube");
  cube->transform().SetPosition({0, 1.5f, 0});
  cube->AddComponent<MeshFilter>(BuildBox({3, 3, 3}));
  cube->AddComponent<MeshRenderer>()->SetMaterial(p.rampBlue);
  GameObject* sphere = scene.CreateObject("Sphere");
  // The cube spans ±1.5 m in x and z and 0 to 3 m in y, so this centre lies 0.3 m inside three of
  // its faces and the two shapes overlap at that corner.
  sphere->transform().SetPosition({1.2f, 2.7f, -1.2f});
  sphere->AddComponent<MeshFilter>(BuildSphere(1.4f, 24, 16));
  sphere->AddComponent<MeshRenderer>()->SetMaterial(p.rampYellow);
  Eye(scene, {4, 5, -7}, {28, -30, 0});
  scene.CreateObject("RuntimeCSG")->AddComponent<game::RuntimeCSG>();
}

}  // namespace

void RegisterPropDemoScenes(Engine& engine) {
  engine.scenes().Register("ModelViewer", [&engine](Scene& s) { BuildModelViewer(engine, s); });
  engine.scenes().Register("CsgDemo", [&engine](Scene& s) { BuildCsgDemo(engine, s); });
}

}  // namespace cw::content
