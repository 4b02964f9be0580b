#include "content/worlds/world_scenes.h"

#include <memory>

#include "content/driving/driving_audio.h"
#include "content/driving/driving_map_view.h"
#include "content/driving/driving_rig.h"
#include "content/traffic/world_traffic.h"
#include "content/worlds/challenge_templates.h"
#include "content/worlds/freeroam_layout.h"
#include "content/worlds/freeroam_world.h"
#include "content/worlds/prop_demo_scenes.h"
#include "content/worlds/stunt_world.h"
#include "content/worlds/world_resources.h"
#include "game/core/scene_names.h"
#include "game/driving/game_play_manager.h"
#include "game/driving/timer_object.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/render/camera.h"
#include "platform/resources/resources.h"

namespace cw::content {

namespace {

void BuildFreeroamScene(Scene& scene) {
  BuildFreeroamWorld(scene.engine(), scene);
  AddWorldTraffic(scene, freeroam::BuildRoadGraph());
  AddDrivingMapView(scene, AddDrivingRig(scene), "010");
}

// The stunt map keeps no traffic.
void BuildStuntScene(Scene& scene) {
  BuildStuntWorld(scene.engine(), scene);
  DrivingRig rig = AddDrivingRig(scene);
  // The result screen shows these; each equals the winCash its level's start pays.
  if (rig.gamePlay) rig.gamePlay->rewards.assign(kStuntRewards.begin(), kStuntRewards.end());
}

// "CashParents/0": lines of coins down the middle of grid roads, where the car drives over them.
std::unique_ptr<GameObject> BuildCashParent(const RoadGraph& graph) {
  auto root = std::make_unique<GameObject>("CashParent0");
  int k = 0, road = 0;
  for (const Road& r : graph.roads()) {
    if (r.name != "Grid" || road++ % 9 != 4) continue;
    Vec3 a = graph.node(r.from).position, b = graph.node(r.to).position;
    for (int c = 0; c < 5; ++c)
      AddCoin(root.get(), "Coin" + std::to_string(k++), Lerp(a, b, 0.3f + 0.1f * static_cast<float>(c)));
  }
  return root;
}

// Views from above for looking the worlds over (screenshots): the world without the driving rig,
// seen by a high camera whose far clip takes in the whole map.
void AddOverviewCamera(Scene& scene, Vec3 at, Vec3 euler) {
  GameObject* eye = scene.CreateObject("Main Camera");
  eye->SetTag(std::string(Camera::kMainCameraTag));
  eye->transform().SetPositionAndRotation(at, Quat::Euler(euler));
  auto* camera = eye->AddComponent<Camera>();
  camera->fieldOfView = 55;
  camera->farClipPlane = 1400;
}

}  // namespace

void RegisterWorldScenes(Engine& engine) {
  RegisterPropDemoScenes(engine);
  RegisterDrivingAudio(engine.resources());
  RegisterWorldResources(engine);
  auto graph = std::make_shared<const RoadGraph>(freeroam::BuildRoadGraph());
  RegisterFreeroamChallenges(engine, graph);
  RegisterStuntChallenges(engine);
  engine.resources().RegisterTemplate("CashParents/0", [graph] { return BuildCashParent(*graph); });
  game::TimerObject::PublishState(engine);
  engine.scenes().Register(std::string(game::scenes::kFreeroam), BuildFreeroamScene);
  engine.scenes().Register(std::string(game::scenes::kStunt), BuildStuntScene);
  engine.scenes().Register("Freeroam2Overview", [](Scene& scene) {
    BuildFreeroamWorld(scene.engine(), scene);
    AddOverviewCamera(scene, {300, 110, -300}, {26, -45, 0});
  });
  engine.scenes().Register("StuntOverview", [](Scene& scene) {
    BuildStuntWorld(scene.engine(), scene);
    AddOverviewCamera(scene, {70, 48, -440}, {14, -43, 0});
  });
}

}  // namespace cw::content
