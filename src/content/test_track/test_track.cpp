/*
 * Registers a factory for the car template and another for the scene. The scene factory lays out
 * ground, ramp and turn through AddTrackPiece, adds the sun, then loads the car under the same
 * template name, so that registration has to come before the scene is built. Last, the driver is
 * wired to the car's controller and start pose, and the chase camera to the car.
 */
#include "content/test_track/test_track.h"

#include "content/test_track/stock_test_car.h"
#include "content/test_track/test_track_driver.h"
#include "content/test_track/track_pieces.h"
#include "platform/core/engine.h"
#include "platform/render/light.h"
#include "platform/render/mesh_builder.h"
#include "platform/vehicle/vehicle_builder.h"
#include "platform/vehicle/vehicle_controller.h"

namespace cw::content {

namespace {
constexpr const char* kCarTemplate = "TestTrack/StockTestCar";

std::shared_ptr<Material> Surface(const char* name, Color color) {
  auto m = std::make_shared<Material>(name);
  m->SetColor(color);
  return m;
}

void BuildTestTrack(Engine& engine, Scene& scene) {
  AddTrackPiece(scene, "Ground", BuildGroundMesh(1000, 50), Surface("TrackGround", {0.32f, 0.36f, 0.3f, 1}), {});
  // A jump 80 m ahead of the start, 1.4 m high over 9 m.
  auto ramp = BuildWedge({6, 1.4f, 9}, "Ramp");
  // The y of 0.7 is half the wedge's 1.4 m height, so a change of height needs a change of y with
  // it.
  AddTrackPiece(scene, "Ramp", ramp, Surface("TrackRamp", {0.55f, 0.5f, 0.45f, 1}), {0, 0.7f, 80});
  // A banked right-hander well left of the start straight (it spans x −136 … −32).
  AddTrackPiece(scene, "BankedTurn", BuildBankedTurnMesh(40, 12, 14, 48),
                Surface("TrackAsphalt", {0.18f, 0.18f, 0.2f, 1}), {-130, 0.02f, -20});

  GameObject* sun = scene.CreateObject("Sun");
  sun->transform().SetRotation(Quat::Euler(50, -30, 0));
  auto* light = sun->AddComponent<Light>();
  light->type = LightType::Directional;
  light->shadows = LightShadows::Soft;

  GameObject* carTemplate = engine.resources().Load(kCarTemplate);
  // With no template the scene keeps its ground, ramp, turn and sun, but gets no car, driver or
  // camera rig.
  if (!carTemplate) return;
  Vec3 start{0, 0.3f, 0};
  GameObject* car = scene.Instantiate(*carTemplate, start, Quat::Identity());
  auto* driver = car->AddComponent<TestTrackDriver>();
  driver->vehicle = car->GetComponent<VehicleController>();
  // The same pose as the spawn, so a reset returns the car to where it was first placed.
  driver->startPosition = start;
  driver->startRotation = Quat::Identity();
  GameObject* rig = scene.Instantiate(*BuildChaseCameraRig());
  rig->GetComponent<ChaseCamera>()->SetTarget(car->transform().Find("c"));
}
}  // namespace

void RegisterTestTrack(Engine& engine) {
  engine.resources().RegisterTemplate(kCarTemplate, [] { return BuildStockTestCar(); });
  engine.scenes().Register("TestTrack", [](Scene& scene) { BuildTestTrack(scene.engine(), scene); });
}

}  // namespace cw::content
