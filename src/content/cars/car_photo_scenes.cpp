#include "content/cars/car_photo_scenes.h"

#include "content/cars/stored_part_paint.h"
#include "content/test_track/track_pieces.h"
#include "game/car/arena_manager.h"
#include "game/car/performance_manager.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"

namespace cw::content {

namespace {

void AddSun(Scene& scene, Vec3 euler, float intensity) {
  GameObject* sun = scene.CreateObject("Sun");
  sun->transform().SetRotation(Quat::Euler(euler));
  auto* light = sun->AddComponent<Light>();
  light->type = LightType::Directional;
  light->intensity = intensity;
  light->shadows = LightShadows::Soft;
}

// Drawn over the chase camera, so the still frames the car whatever the chase rig does.
void AddPhotoCamera(Scene& scene, Vec3 at, Vec3 lookAt, float fov) {
  GameObject* o = scene.CreateObject("PhotoCamera");
  o->transform().SetPosition(at);
  o->transform().SetRotation(Quat::LookRotation(lookAt - at));
  auto* camera = o->AddComponent<Camera>();
  camera->fieldOfView = fov;
  camera->depth = 10;
  camera->nearClipPlane = 0.1f;
}

std::shared_ptr<Material> Surface(const char* name, Color color, float gloss) {
  auto m = std::make_shared<Material>(name);
  m->SetColor(color);
  m->SetFloat("_Glossiness", gloss);
  return m;
}

void BuildPlayPhoto(Scene& scene) {
  AddTrackPiece(scene, "Ground", BuildGroundMesh(400, 20), Surface("PhotoAsphalt", {0.24f, 0.25f, 0.26f, 1}, 0.3f), {});
  AddSun(scene, {40, 140, 0}, 1.1f);
  scene.CreateObject("PartPaint")->AddComponent<StoredPartPaint>();
  GameObject* start = scene.CreateObject("CarPosition");
  start->transform().SetPosition({0, 0.05f, 0});
  scene.CreateObject("ArenaManager")->AddComponent<game::ArenaManager>()->carPosition = start;
  AddPhotoCamera(scene, {-4.6f, 1.55f, 5.4f}, {0, 0.65f, 0.15f}, 38);
}

void BuildDisplayPhoto(Scene& scene) {
  GameObject* floor = scene.CreateObject("Floor");
  floor->AddComponent<MeshFilter>(BuildPlane({30, 30}, 1, 1, "StudioFloor"));
  floor->AddComponent<MeshRenderer>()->SetMaterial(Surface("StudioFloor", {0.55f, 0.56f, 0.6f, 1}, 0.6f));
  AddSun(scene, {55, 120, 0}, 1.0f);
  scene.CreateObject("PartPaint")->AddComponent<StoredPartPaint>();
  GameObject* at = scene.CreateObject("CarPosition");
  scene.CreateObject("PerformanceManager")->AddComponent<game::PerformanceManager>()->carPosition = at;
  AddPhotoCamera(scene, {4.8f, 1.7f, 4.9f}, {0, 0.6f, 0}, 38);
}

}  // namespace

void RegisterCarPhotoScenes(Engine& engine) {
  engine.scenes().Register("CarPhotoPlay", BuildPlayPhoto);
  engine.scenes().Register("CarPhotoDisplay", BuildDisplayPhoto);
}

}  // namespace cw::content
