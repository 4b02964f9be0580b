#include "content/garage/garage_scene.h"

#include <memory>
#include <string>

#include "content/garage/garage_audio.h"
#include "content/garage/garage_camera_rig.h"
#include "content/garage/garage_room.h"
#include "content/garage/garage_ui.h"
#include "game/core/scene_names.h"
#include "game/garage/check_permission.h"
#include "game/garage/main_garage_manager.h"
#include "game/garage/take_screenshot.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/render/light.h"
#include "platform/render/time_of_day_sky.h"

namespace cw::content {

namespace {
// The daily calendar's pop-up, when the game has one, hangs on the garage's canvas.
constexpr std::string_view kDailyRewardTemplate = "MenuObjects/DailyReward";
}  // namespace

void BuildGarageScene(Scene& scene) {
  Engine& engine = scene.engine();
  GarageRoom room = BuildGarageRoom(scene);

  GameObject* controller = scene.CreateObject("MainGarageManager");
  auto* garage = controller->AddComponent<game::MainGarageManager>();
  garage->carPosition = room.carPosition;
  garage->directionalLight = room.sun;
  garage->sky = room.sky;
  controller->AddComponent<game::TakeScreenshot>();

  BuildGarageCameraRig(scene, *garage);
  BuildGarageUi(scene, *garage, *controller);
  BuildGarageAudio(scene, engine.resources(), *garage);

  if (GameObject* daily = engine.resources().Load(kDailyRewardTemplate)) {
    GameObject* canvas = scene.Find("GarageCanvas");
    scene.Instantiate(*daily, canvas ? &canvas->transform() : nullptr);
  }
}

void RegisterGarageScene(Engine& engine) {
  Resources& resources = engine.resources();
  RegisterGarageAudio(resources);
  // The permission probe: its presence tells the garage its files can be read.
  if (!resources.Exists(game::CheckPermission::kProbePath))
    resources.RegisterTemplate(std::string(game::CheckPermission::kProbePath),
                               [] { return std::make_unique<GameObject>("TestObject"); });
  engine.scenes().Register(std::string(game::scenes::kMainGarage), BuildGarageScene);
}

}  // namespace cw::content
