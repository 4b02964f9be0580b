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

constexpr float kShopBackButtonRoom = 230;  // canvas units

// The daily calendar's pop-up, when the game has one, hangs on the garage's canvas.
constexpr std::string_view kDailyRewardTemplate = "MenuObjects/DailyReward";
}  // namespace

// The garage and the two shops are one showroom: the same controller and screens; a shop names its
// scene, wears its own colours and has no daily calendar.
void BuildShowroom(Scene& scene, std::string_view shopScene, const RoomLook& look) {
  Engine& engine = scene.engine();
  GarageRoom room = BuildGarageRoom(scene, look);

  GameObject* controller = scene.CreateObject("MainGarageManager");
  auto* garage = controller->AddComponent<game::MainGarageManager>();
  garage->shopScene = std::string(shopScene);
  garage->carPosition = room.carPosition;
  garage->directionalLight = room.sun;
  garage->sky = room.sky;
  controller->AddComponent<game::TakeScreenshot>();

  BuildGarageCameraRig(scene, *garage);
  BuildGarageUi(scene, *garage, *controller);
  BuildGarageAudio(scene, engine.resources(), *garage);

  if (!shopScene.empty()) {
    // The shop's back button stands where the garage has none: the free-cash and follow buttons
    // move right to make room for it.
    if (GameObject* topLeft = garage->topLeftButtonsParent.Get()) {
      Transform& t = topLeft->transform();
      t.SetLocalPosition(t.localPosition() + Vec3{kShopBackButtonRoom, 0, 0});
    }
    return;
  }
  if (GameObject* daily = engine.resources().Load(kDailyRewardTemplate)) {
    GameObject* canvas = scene.Find("GarageCanvas");
    GameObject* calendar = scene.Instantiate(*daily, canvas ? &canvas->transform() : nullptr);
    WireCalendar(*calendar, *garage);
  }
}

void BuildGarageScene(Scene& scene) { BuildShowroom(scene, {}, RoomLook{}); }

void BuildTuningShopScene(Scene& scene) {
  BuildShowroom(scene, game::scenes::kTuningShop,
                {.accent = {1.0f, 0.12f, 0.1f, 1}, .glow = {0.3f, 1.0f, 0.45f, 1}, .wall = {0.2f, 0.17f, 0.17f, 1}});
}

void BuildCarShopScene(Scene& scene) {
  BuildShowroom(scene, game::scenes::kCarShop,
                {.accent = {1.0f, 0.82f, 0.25f, 1}, .glow = {0.9f, 0.95f, 1.0f, 1}, .wall = {0.24f, 0.24f, 0.27f, 1}});
}

void RegisterGarageScene(Engine& engine) {
  Resources& resources = engine.resources();
  RegisterGarageAudio(resources);
  // The permission probe: its presence tells the garage its files can be read.
  if (!resources.Exists(game::CheckPermission::kProbePath))
    resources.RegisterTemplate(std::string(game::CheckPermission::kProbePath),
                               [] { return std::make_unique<GameObject>("TestObject"); });
  engine.scenes().Register(std::string(game::scenes::kMainGarage), BuildGarageScene);
  engine.scenes().Register(std::string(game::scenes::kTuningShop), BuildTuningShopScene);
  engine.scenes().Register(std::string(game::scenes::kCarShop), BuildCarShopScene);
}

}  // namespace cw::content
