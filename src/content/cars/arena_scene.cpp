/*
 * Lays out a driving scene: ground, a ramp, a banked turn, a sun, and the objects that bring in
 * the player's car. The pieces of the track come from the test track's builders and differ here
 * only in their place and colour. The setup and paint components are created ahead of the manager.
 */
#include "content/cars/arena_scene.h"

#include "content/cars/first_run_car_setup.h"
#include "content/cars/stored_part_paint.h"
#include "content/test_track/track_pieces.h"
#include "game/car/arena_manager.h"
#include "platform/core/engine.h"
#include "platform/render/light.h"
#include "platform/render/mesh_builder.h"

namespace cw::content {

namespace {

std::shared_ptr<Material> Surface(const char* name, Color color) {
  auto m = std::make_shared<Material>(name);
  m->SetColor(color);
  return m;
}

void BuildArena(Scene& scene) {
  AddTrackPiece(scene, "Ground", BuildGroundMesh(1000, 50), Surface("ArenaGround", {0.32f, 0.36f, 0.3f, 1}), {});
  // 0.7 is half the ramp's height of 1.4, so the two numbers change together.
  AddTrackPiece(scene, "Ramp", BuildWedge({6, 1.4f, 9}, "ArenaRamp"), Surface("ArenaRamp", {0.55f, 0.5f, 0.45f, 1}),
                {0, 0.7f, 120});
  AddTrackPiece(scene, "BankedTurn", BuildBankedTurnMesh(40, 12, 14, 48),
                Surface("ArenaAsphalt", {0.18f, 0.18f, 0.2f, 1}), {-150, 0.02f, 0});  // clear of the start straight

  GameObject* sun = scene.CreateObject("Sun");
  sun->transform().SetRotation(Quat::Euler(50, -30, 0));
  auto* light = sun->AddComponent<Light>();
  light->type = LightType::Directional;
  light->shadows = LightShadows::Soft;

  scene.CreateObject("FirstRun")->AddComponent<FirstRunCarSetup>();
  scene.CreateObject("PartPaint")->AddComponent<StoredPartPaint>();
  // The car is built at its start line when the manager is created.
  GameObject* start = scene.CreateObject("CarPosition");
  // 5 cm above the ground's origin, so the car does not begin inside the surface.
  start->transform().SetPosition({0, 0.05f, 0});
  // Stays last: what the car's building relies on has to be in the scene by then.
  scene.CreateObject("ArenaManager")->AddComponent<game::ArenaManager>()->carPosition = start;
}

}  // namespace

void RegisterArenaScene(Engine& engine) { engine.scenes().Register(kArenaScene, BuildArena); }

}  // namespace cw::content
