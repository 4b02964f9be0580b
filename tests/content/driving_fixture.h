#pragma once
// The driving scenes on the full platform, driven as a scripted run does: operations by name,
// clicks on widgets, published state.
#include <string>
#include <string_view>

#include "content/driving/driving_rig.h"
#include "content/driving/driving_scenes.h"
#include "game/controls/arrows_control_button.h"
#include "game/controls/gas_button.h"
#include "game/controls/nos_button.h"
#include "game/core/the_manager.h"
#include "game/driving/game_play_manager.h"
#include "game/driving/menu_controller.h"
#include "garage_fixture.h"
#include "platform/vehicle/vehicle_controller.h"

namespace cw::testing {

class DrivingFixture : public GarageFixture {
 protected:
  static constexpr std::string_view kLightFreeroam = "Freeroam2";

  void SetUp() override {
    GarageFixture::SetUp();
    ResetDrivingStatics();
  }
  void TearDown() override {
    GarageFixture::TearDown();
    ResetDrivingStatics();
  }
  static void ResetDrivingStatics() {
    game::TheManager::ResetAll();
    game::GasButton::pressed = false;
    game::NOSButton::pressed = false;
    game::ArrowsControlButton::sensitivity = 0;
    game::ArrowsControlButton::rightInput = game::ArrowsControlButton::leftInput = 0;
  }

  // "Freeroam2" on the small stand-in world (the full world is tested with the garage round trip).
  void UseLightFreeroam() {
    engine->scenes().Register(std::string(kLightFreeroam), [](Scene& scene) {
      content::BuildDrivingTestWorld(scene);
      content::AddDrivingRig(scene);
    });
  }

  game::MenuController& Open(std::string_view scene, int frames = 3) {
    engine->LoadSceneNow(std::string(scene));
    Frames(frames);
    return Menu();
  }
  game::MenuController& Menu() {
    game::MenuController* m = game::MenuController::_instnace.Get();
    EXPECT_NE(m, nullptr);
    return *m;
  }
  game::GamePlayManager& GamePlay() {
    game::GamePlayManager* g = game::GamePlayManager::_instnace.Get();
    EXPECT_NE(g, nullptr);
    return *g;
  }
  VehicleController* Car() { return game::TheManager::vehicleController.Get(); }

  // `call * MenuController.<operation> [arg]`, then a frame for what it started.
  void CallMenu(std::string_view operation, OpArg arg = {}) {
    ASSERT_TRUE(Operations::Has(game::MenuController::kTypeName, operation)) << operation;
    Operations::Call(Menu(), operation, arg);
    Frames(1);
  }
  std::string Text(std::string_view path) {
    GameObject* o = engine->Find(path);
    auto* label = o ? o->GetComponent<Label>() : nullptr;
    EXPECT_NE(label, nullptr) << path;
    return label ? label->text : std::string();
  }
};

}  // namespace cw::testing
