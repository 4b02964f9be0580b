#include "content/worlds/world_scenes.h"

#include "content/cars/first_run_car_setup.h"
#include "content/cars/stored_part_paint.h"
#include "content/worlds/freeroam_world.h"
#include "content/worlds/world_exit_key.h"
#include "game/car/arena_manager.h"
#include "game/core/scene_names.h"
#include "platform/core/engine.h"

namespace cw::content {

namespace {

// The stand-in driving rig: the current car at `start` with its chase camera, and Esc back.
void AddPlaceholderRig(Scene& scene, GameObject* start) {
  scene.CreateObject("FirstRun")->AddComponent<FirstRunCarSetup>();
  scene.CreateObject("PartPaint")->AddComponent<StoredPartPaint>();
  scene.CreateObject("WorldExit")->AddComponent<WorldExitKey>();
  scene.CreateObject("ArenaManager")->AddComponent<game::ArenaManager>()->carPosition = start;
}

void BuildFreeroamScene(Scene& scene) {
  BuildFreeroamWorld(scene.engine(), scene);
  AddPlaceholderRig(scene, scene.Find("CarStart"));
}

}  // namespace

void RegisterWorldScenes(Engine& engine) {
  engine.scenes().Register(std::string(game::scenes::kFreeroam), BuildFreeroamScene);
}

}  // namespace cw::content
