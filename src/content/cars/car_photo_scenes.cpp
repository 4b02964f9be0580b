/*
 * Registers two scenes that each assemble a surface, a sun, the car's set-up components, a manager
 * that receives the car's position, and a camera. The scene builders never touch the car itself.
 * Instead the camera's PhotoFraming looks it up through TheManager on every update and places
 * itself from the bounds of the car's renderers, so the shot adapts to the size of whichever car
 * is current.
 */
#include "content/cars/car_photo_scenes.h"

#include <algorithm>
#include <cmath>

#include "content/cars/first_run_car_setup.h"
#include "content/cars/stored_part_paint.h"
#include "content/test_track/track_pieces.h"
#include "game/car/arena_manager.h"
#include "game/car/performance_manager.h"
#include "game/core/the_manager.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"

namespace cw::content {

namespace {

// Frames the built car (drivable or display) from `direction`, far enough back for its size and
// a little above its roof, once the car stands.
class PhotoFraming : public Behaviour<PhotoFraming> {
 public:
  static constexpr std::string_view kTypeName = "PhotoFraming";
  Vec3 direction{-0.6f, 0.2f, 0.8f};

  // Runs every frame rather than once, so the camera picks up a car that appears late and follows
  // one that moves or settles. Until there is a car with at least one MeshRenderer it returns
  // early and the camera keeps its last pose.
  void Update() override {
    GameObject* car = game::TheManager::carObject ? game::TheManager::carObject.Get() : nullptr;
    // The display model wins when both exist; the drivable car is used only without one.
    if (GameObject* display = game::TheManager::carPartsSimple.Get()) car = display;
    if (!car) return;
    Bounds box;
    bool any = false;
    for (MeshRenderer* r : car->GetComponentsInChildren<MeshRenderer>()) {
      Bounds b = r->bounds();
      // The first renderer replaces the box outright, so the default-constructed Bounds never
      // takes part in the union.
      if (!any) {
        box = b;
        any = true;
      } else {
        Vec3 lo = box.min(), hi = box.max(), blo = b.min(), bhi = b.max();
        box = Bounds::FromMinMax({std::min(lo.x, blo.x), std::min(lo.y, blo.y), std::min(lo.z, blo.z)},
                                 {std::max(hi.x, bhi.x), std::max(hi.y, bhi.y), std::max(hi.z, bhi.z)});
      }
    }
    if (!any) return;
    Vec3 centre = box.center;
    // Half the box diagonal over the tangent of 18°, which is half the 36° field of view set in
    // AddPhotoCamera; change the two together. The 0.95 moves the camera slightly closer: a half
    // diagonal of 2.5 gives 2.5 / 0.325 * 0.95, about 7.3 units.
    float reach = box.extents.Length() / std::tan(18 * kDeg2Rad) * 0.95f;
    Vec3 at = centre + direction.Normalized() * reach;
    // Only ever raises the camera. The rotation below is taken from the adjusted position, so the
    // car's centre stays in the middle of the picture even after a lift.
    at.y = std::max(at.y, box.max().y + 0.35f);
    transform().SetPosition(at);
    transform().SetRotation(Quat::LookRotation(centre - at));
  }
};

void AddSun(Scene& scene, Vec3 euler, float intensity) {
  GameObject* sun = scene.CreateObject("Sun");
  sun->transform().SetRotation(Quat::Euler(euler));
  auto* light = sun->AddComponent<Light>();
  light->type = LightType::Directional;
  light->intensity = intensity;
  light->shadows = LightShadows::Soft;
}

// Drawn over the chase camera, so the still frames the car whatever the chase rig does.
void AddPhotoCamera(Scene& scene, Vec3 direction) {
  GameObject* o = scene.CreateObject("PhotoCamera");
  auto* camera = o->AddComponent<Camera>();
  camera->fieldOfView = 36;
  camera->depth = 10;
  camera->nearClipPlane = 0.1f;
  o->AddComponent<PhotoFraming>()->direction = direction;
}

// Makes a new material on each call, so changing one surface leaves the others alone.
std::shared_ptr<Material> Surface(const char* name, Color color, float gloss) {
  auto m = std::make_shared<Material>(name);
  m->SetColor(color);
  m->SetFloat("_Glossiness", gloss);
  return m;
}

void BuildPlayPhoto(Scene& scene) {
  AddTrackPiece(scene, "Ground", BuildGroundMesh(400, 20), Surface("PhotoAsphalt", {0.24f, 0.25f, 0.26f, 1}, 0.3f), {});
  // The angles are Euler degrees; the first one pitches the light down towards the ground.
  AddSun(scene, {40, 140, 0}, 1.1f);
  // FirstRunCarSetup has to store the car's settings before ArenaManager's car is built from them;
  // its execution order of -1000 ensures that as well as its place here.
  scene.CreateObject("FirstRun")->AddComponent<FirstRunCarSetup>();
  scene.CreateObject("PartPaint")->AddComponent<StoredPartPaint>();
  GameObject* start = scene.CreateObject("CarPosition");
  start->transform().SetPosition({0, 0.05f, 0});
  scene.CreateObject("ArenaManager")->AddComponent<game::ArenaManager>()->carPosition = start;
  AddPhotoCamera(scene, {-0.62f, 0.2f, 0.76f});
}

void BuildDisplayPhoto(Scene& scene) {
  GameObject* floor = scene.CreateObject("Floor");
  floor->AddComponent<MeshFilter>(BuildPlane({30, 30}, 1, 1, "StudioFloor"));
  floor->AddComponent<MeshRenderer>()->SetMaterial(Surface("StudioFloor", {0.55f, 0.56f, 0.6f, 1}, 0.6f));
  AddSun(scene, {55, 120, 0}, 1.0f);
  scene.CreateObject("FirstRun")->AddComponent<FirstRunCarSetup>();
  scene.CreateObject("PartPaint")->AddComponent<StoredPartPaint>();
  GameObject* at = scene.CreateObject("CarPosition");
  // PerformanceManager takes the place ArenaManager has in the play scene, with the same two
  // set-up components ahead of it.
  scene.CreateObject("PerformanceManager")->AddComponent<game::PerformanceManager>()->carPosition = at;
  // Positive x here against negative x in the play scene, so the two stills show opposite sides of
  // the car. The vector is normalized later, so only its proportions count.
  AddPhotoCamera(scene, {0.66f, 0.22f, 0.72f});
}

}  // namespace

void RegisterCarPhotoScenes(Engine& engine) {
  engine.scenes().Register("CarPhotoPlay", BuildPlayPhoto);
  engine.scenes().Register("CarPhotoDisplay", BuildDisplayPhoto);
}

}  // namespace cw::content
