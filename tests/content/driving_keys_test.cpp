// Keys and pads in the driving scenes: the rebound actions drive, the pause menu takes the focus
// ring, a pad's B resumes, and the leave-car action presses GET OUT.
#include "driving_fixture.h"
#include "game/driving/menu_controller.h"
#include "platform/input/driving_actions.h"

namespace cw::content {
namespace {

namespace a = driving_actions;

class DrivingKeys : public cw::testing::DrivingFixture {
 protected:
  InputSystem& Input() { return *engine->GetSystem<InputSystem>(); }
  void Key(std::string_view key) {
    Input().SetKey(key, true);
    Frames(1);
    Input().SetKey(key, false);
    Frames(1);
  }
  static bool IsAtOrBelowPause(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parentObject())
      if (o->name() == "PauseUI") return true;
    return false;
  }
};

TEST_F(DrivingKeys, ThePauseMenuTakesTheFocusAndBResumes) {
  UseLightFreeroam();
  game::MenuController& menu = Open("Freeroam2");
  Key("escape");
  ASSERT_TRUE(menu.paused);
  Key("down");  // the ring comes up on the menu's buttons, not the HUD's under the shade
  const auto focused = std::get<std::string>(engine->inspector().Read("FocusNavigator.focused"));
  ASSERT_FALSE(focused.empty());
  GameObject* button = engine->Find(focused);
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(IsAtOrBelowPause(*button)) << focused;
  Key("pad b");
  EXPECT_FALSE(menu.paused);
  EXPECT_EQ(engine->time().timeScale, 1);
  // Esc stays the menu's own: once pauses, once resumes (the ring's Back does not answer it too).
  Key("escape");
  EXPECT_TRUE(menu.paused);
  Key("escape");
  EXPECT_FALSE(menu.paused);
}

TEST_F(DrivingKeys, ThePauseSettingsOpenTheKeyScreenAndEscLeavesItFirst) {
  UseLightFreeroam();
  game::MenuController& menu = Open("Freeroam2");
  Key("escape");
  CallMenu("OpenPauseSettings");
  Click("KeyBindingsButton");
  ASSERT_TRUE(Shown("KeyBindings"));
  Click("Handbrake1");
  Key("escape");  // cancels the wait only
  EXPECT_TRUE(Shown("KeyBindings"));
  EXPECT_TRUE(menu.paused);
  Click("Handbrake1");
  Key("j");
  EXPECT_EQ((*Input().actions().Controls(a::kHandbrake))[BindingSlot::AltKey], "j");
  Key("escape");  // closes the screen, the pause menu stays
  EXPECT_FALSE(Shown("KeyBindings"));
  EXPECT_TRUE(menu.paused);
  Key("escape");
  EXPECT_FALSE(menu.paused);
}

TEST_F(DrivingKeys, AReboundKeyDrivesAndTheLeaveCarKeyGetsOut) {
  UseLightFreeroam();
  Open("Freeroam2");
  ASSERT_TRUE(Input().actions().Bind(a::kGas, BindingSlot::Key, "i"));
  Input().SetKey("i", true);
  Seconds(1);
  EXPECT_GT(Car()->Speed(), 1);
  Input().SetKey("i", false);
  Frames(1);
  ASSERT_TRUE(Shown(GamePlay().OutButton));
  Key("f");
  Seconds(2);
  EXPECT_TRUE(GamePlay().onFoot());
}

}  // namespace
}  // namespace cw::content
