#include "content/worlds/world_scenes.h"

#include "content/driving/driving_audio.h"
#include "content/driving/driving_rig.h"
#include "content/traffic/world_traffic.h"
#include "content/worlds/freeroam_layout.h"
#include "content/worlds/freeroam_world.h"
#include "game/core/scene_names.h"
#include "platform/core/engine.h"

namespace cw::content {

namespace {

void BuildFreeroamScene(Scene& scene) {
  BuildFreeroamWorld(scene.engine(), scene);
  AddWorldTraffic(scene, freeroam::BuildRoadGraph());
  AddDrivingRig(scene);
}

}  // namespace

void RegisterWorldScenes(Engine& engine) {
  RegisterDrivingAudio(engine.resources());
  engine.scenes().Register(std::string(game::scenes::kFreeroam), BuildFreeroamScene);
}

}  // namespace cw::content
