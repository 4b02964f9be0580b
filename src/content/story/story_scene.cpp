/*
 * Assembles the story as an ordered build on top of a world that already holds its roads and
 * traffic. One Cutscene is created first, filled by the showroom, the rig and the dialogue screens
 * in turn, and then handed to StoryWiring, which drives the run-time switches through the
 * references set here.
 */
#include "content/story/story_scene.h"

#include <string>

#include "content/driving/driving_rig.h"
#include "content/story/story_dialogue_ui.h"
#include "content/story/story_wiring.h"
#include "content/traffic/world_traffic.h"
#include "content/worlds/freeroam_layout.h"
#include "content/worlds/freeroam_world.h"
#include "game/core/scene_names.h"
#include "game/driving/game_play_manager.h"
#include "game/onfoot/cutscene.h"
#include "game/onfoot/intelligent_distance.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"

namespace cw::content::story {

void AddStory(Scene& scene, ShowroomPlace place) {
  // Before the rig: the car build asks the scene's Cutscene which model to build.
  auto* cutscene = scene.CreateObject("Cutscene")->AddComponent<game::Cutscene>();
  BuildShowroom(scene, place, *cutscene);
  DrivingRig rig = AddDrivingRig(scene);
  BuildDialogueUi(scene, *cutscene);
  cutscene->controls = rig.hud.controls;
  auto* distance = scene.CreateObject("StoryDistance")->AddComponent<game::IntelligentDistanceCalculator>();
  auto* wiring = scene.CreateObject(names::kReturnTrigger)->AddComponent<StoryWiring>();
  wiring->cutscene = cutscene;
  wiring->distance = distance;
  wiring->gamePlay = rig.gamePlay;
  // Thirty units under the showroom floor: for an origin of (-516, 0, 60) the car waits at (-516,
  // -30, 60).
  wiring->parkedAt = place.origin + Vec3{0, -30, 0};
  // Without a gamePlay the list stays empty, and StoryWiring then toggles just the controls and
  // the car sounds.
  if (rig.gamePlay) wiring->drivingOnly = rig.gamePlay->carHud;
}

void RegisterStoryScene(Engine& engine) {
  engine.scenes().Register(std::string(game::scenes::kStoryFreeroam), [](Scene& scene) {
    BuildFreeroamWorld(scene.engine(), scene);
    AddWorldTraffic(scene, freeroam::BuildRoadGraph());
    AddStory(scene, kFreeroamShowroom);
  });
}

}  // namespace cw::content::story
