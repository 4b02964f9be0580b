#include "content/garage/garage_scene.h"

#include <memory>
#include <string>

#include "content/garage/garage_audio.h"
#include "content/garage/garage_camera_rig.h"
#include "content/garage/garage_room.h"
#include "content/garage/garage_ui.h"
#include "content/ui/ui_kit.h"
#include "game/core/scene_names.h"
#include "game/garage/check_permission.h"
#include "game/garage/main_garage_manager.h"
#include "game/garage/take_screenshot.h"
#include "game/meta/daily_reward.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/render/light.h"
#include "platform/render/time_of_day_sky.h"

namespace cw::content {

using namespace ui;

namespace {
// The calendar hides the garage's main buttons while it is open and hides the loading image when it
// is closed; the calendar button beside the free-cash button shows it again without paying.
void WireCalendar(GameObject& calendar, game::MainGarageManager& garage) {
  auto* reward = calendar.GetComponent<game::DailyReward>();
  if (!reward) return;
  reward->secrole = garage.mainButtonsPivot;
  reward->loadingImage = garage.fadeLoading;
  if (GameObject* topLeft = garage.topLeftButtonsParent.Get())
    IconButton(*topLeft, "CalendarButton", Icon::TickBadge, {540, 0}, 76, calendar, "ShowRewardUI1", {}, kLeft);
}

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
    GameObject* calendar = scene.Instantiate(*daily, canvas ? &canvas->transform() : nullptr);
    WireCalendar(*calendar, *garage);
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
