// Keys and pads in the garage: Esc and B take the back button's step, Enter answers dialogs, the
// focus ring moves over the buttons; the key-binding screen, its storage, the display toggles and
// the key help's first run.
#include <string>

#include "game/core/key_bindings_menu.h"
#include "game/core/shell_settings.h"
#include "garage_fixture.h"
#include "platform/input/driving_actions.h"
#include "platform/services/display_settings.h"
#include "platform/ui/focus_navigator.h"

namespace cw::content {
namespace {

namespace a = driving_actions;

class GarageKeys : public cw::testing::GarageFixture {
 protected:
  InputSystem& Input() { return *engine->GetSystem<InputSystem>(); }
  DisplaySettings& Display() { return *engine->services().display; }
  std::string Menu() { return State<std::string>("MainGarageManager.currentMenu"); }
  std::string AltMenu() { return State<std::string>("MainGarageManager.currentAltMenu"); }
  // A key's press and release, a frame each, as the window delivers them.
  void Key(std::string_view key) {
    Input().SetKey(key, true);
    Frames(1);
    Input().SetKey(key, false);
    Frames(1);
  }
  // The profile a second run of the game starts from: its bindings and display settings.
  struct Run {
    Engine engine;
    InputSystem* input;
    explicit Run(KeyValueStore& store) : engine(Services{.store = &store}) {
      input = engine.AddSystem(std::make_unique<InputSystem>());
      LocalServices::Install(engine, {});
      engine.AddSystem(std::make_unique<game::ShellSettingsSystem>(engine));
    }
    const std::string& Control(std::string_view action, BindingSlot slot) {
      return (*input->actions().Controls(action))[slot];
    }
    DisplaySettings& display() { return *engine.services().display; }
  };
};

TEST_F(GarageKeys, EscStepsBackOneScreenAtATime) {
  struct Case {
    const char* open;   // the operation that opens the screen
    const char* shown;  // what Esc closes
    std::string menu;   // currentMenu after Esc
  };
  const Case cases[] = {
      {"OpenUpgrade", "Upgrade", "Garage"},   {"OpenParts", "", "Garage"},
      {"LookButton", "", "Garage"},           {"DriveButton", "", "Garage"},
      {"OpenSettings", "Settings", "Garage"}, {"OpenMaps", "", "Garage"},
  };
  OpenGarage();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.open);
    Call(c.open);
    Seconds(1.2f);
    ASSERT_TRUE(Menu() != "Garage" || !AltMenu().empty()) << "did not open";
    Key("escape");
    Seconds(1.2f);
    EXPECT_EQ(Menu(), c.menu);
    EXPECT_EQ(AltMenu(), "");
    if (*c.shown) {
      EXPECT_FALSE(Shown(c.shown));
    }
    EXPECT_FALSE(Shown("ExitGame"));  // one step only: not on to the exit dialog
  }
  // The main view has nothing to go back from: Esc asks to leave, Esc again stays.
  Key("escape");
  EXPECT_TRUE(Shown("ExitGame"));
  Key("pad b");
  EXPECT_FALSE(Shown("ExitGame"));
  EXPECT_FALSE(engine->QuitRequested());
  // Enter confirms the dialog: QUIT.
  Key("escape");
  Key("return");
  EXPECT_TRUE(engine->QuitRequested());
}

TEST_F(GarageKeys, EscLeavesTheKeyScreenBeforeTheSettings) {
  OpenGarage();
  Call("OpenSettings");
  Call("OpenKeyBindings");
  EXPECT_TRUE(Shown("KeyBindings"));
  Key("escape");
  EXPECT_FALSE(Shown("KeyBindings"));
  EXPECT_TRUE(Shown("Settings"));
  Key("escape");
  EXPECT_FALSE(Shown("Settings"));
}

TEST_F(GarageKeys, APadMovesTheFocusRingAndPressesWithA) {
  OpenGarage();
  Key("pad right");  // the first push picks the button nearest the middle of the screen
  const std::string first = State<std::string>("FocusNavigator.focused");
  EXPECT_FALSE(first.empty());
  EXPECT_TRUE(State<bool>("FocusNavigator.ringShown"));
  // Walk right along the bottom row to DRIVE, then press it.
  for (int i = 0; i < 8 && State<std::string>("FocusNavigator.focused") != "DriveButton"; ++i) {
    Key(i == 0 ? "pad down" : "pad right");
  }
  ASSERT_EQ(State<std::string>("FocusNavigator.focused"), "DriveButton");
  Key("pad a");
  Seconds(1);
  EXPECT_EQ(Menu(), "Drive");
  Key("pad b");
  Seconds(1.2f);
  EXPECT_EQ(Menu(), "Garage");
}

TEST_F(GarageKeys, ARebindingIsStoredAndSurvivesARestartAndResetPutsTheDefaultsBack) {
  OpenGarage();
  Call("OpenSettings");
  Call("OpenKeyBindings");
  Click("Nitro1");  // the second key of NITRO waits for a key
  EXPECT_EQ(State<std::string>("KeyBindingsMenu.waitingAction"), "Nitro");
  EXPECT_EQ(State<int>("KeyBindingsMenu.waitingSlot"), 1);
  Key("pad x");  // a controller button is not a key: still waiting
  EXPECT_EQ(State<int>("KeyBindingsMenu.waitingSlot"), 1);
  Key("n");
  EXPECT_EQ(State<int>("KeyBindingsMenu.waitingSlot"), -1);
  EXPECT_EQ(State<std::string>("KeyBindings.NitroAlt"), "n");
  EXPECT_EQ(TextOf(engine->Find("Nitro1")->GetComponentInChildren<Label>()), "N");
  EXPECT_EQ(store.GetString("KeyBindingNitroAlt"), "n");
  // The pad slot takes controller controls.
  Click("Gas2");
  Key("pad rb");
  EXPECT_EQ(State<std::string>("KeyBindings.GasPad"), "pad rb");
  EXPECT_EQ(State<std::string>("KeyBindings.GearUpPad"), "");  // taken from gear up
  // Esc cancels a wait and changes nothing; the screen stays.
  Click("Brake0");
  Key("escape");
  EXPECT_EQ(State<int>("KeyBindingsMenu.waitingSlot"), -1);
  EXPECT_EQ(State<std::string>("KeyBindings.Brake"), "down");
  EXPECT_TRUE(Shown("KeyBindings"));
  {
    Run next(store);
    EXPECT_EQ(next.Control(a::kNitro, BindingSlot::AltKey), "n");
    EXPECT_EQ(next.Control(a::kGas, BindingSlot::Pad), "pad rb");
    EXPECT_EQ(next.Control(a::kGearUp, BindingSlot::Pad), "");
    next.input->SetKey("n", true);
    EXPECT_TRUE(next.input->actions().Held(*next.input, a::kNitro));
  }
  Click("ResetBindingsButton");
  EXPECT_EQ(State<std::string>("KeyBindings.NitroAlt"), "right shift");
  Run after(store);
  for (const ActionDefinition& d : after.input->actions().definitions())
    EXPECT_EQ(*after.input->actions().Controls(d.id), d.defaults) << d.id;
}

TEST_F(GarageKeys, ABadStoredBindingFallsBackToTheDefaultWithALogLine) {
  store.SetString("KeyBindingGas", "pad a");           // a pad control in a key slot
  store.SetString("KeyBindingHandbrakePad", "space");  // a key in the pad slot
  store.SetString("KeyBindingGearUp", "escape");       // kept for pause
  store.SetString("KeyBindingBrake", "k");             // good
  ::testing::internal::CaptureStderr();
  Run run(store);
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(run.Control(a::kGas, BindingSlot::Key), "up");
  EXPECT_EQ(run.Control(a::kHandbrake, BindingSlot::Pad), "pad b");
  EXPECT_EQ(run.Control(a::kGearUp, BindingSlot::Key), "e");
  EXPECT_EQ(run.Control(a::kBrake, BindingSlot::Key), "k");
  EXPECT_NE(log.find("[warning] the stored binding KeyBindingGas = \"pad a\" is not a control for that slot; "
                     "using the default \"up\""),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("KeyBindingHandbrakePad = \"space\""), std::string::npos);
  EXPECT_NE(log.find("KeyBindingGearUp = \"escape\""), std::string::npos);
  EXPECT_EQ(log.find("KeyBindingBrake "), std::string::npos);
}

TEST_F(GarageKeys, TheKeyHelpShowsByItselfOnTheFirstRunOnly) {
  // The fixture's engine is this profile's first run, headless: the help is on, but nobody saw it.
  EXPECT_TRUE(State<bool>("Display.keyHelp"));
  OpenGarage();
  EXPECT_TRUE(State<bool>("KeyHelp.shown"));
  EXPECT_EQ(store.GetInt("KeyHelpSeen"), 0);
  {
    Run headlessAgain(store);
    EXPECT_TRUE(headlessAgain.display().keyHelp());
  }
  // A window shows it: from now on it waits for F2.
  Display().SetOnScreen(true);
  Frames(1);
  EXPECT_EQ(store.GetInt("KeyHelpSeen"), 1);
  Display().SetKeyHelp(false);  // F2
  Frames(1);
  EXPECT_FALSE(State<bool>("KeyHelp.shown"));
  Run second(store);
  EXPECT_FALSE(second.display().keyHelp());
  second.display().SetKeyHelp(true);  // F2 shows it again, for that run only
  Run third(store);
  EXPECT_FALSE(third.display().keyHelp());
}

TEST_F(GarageKeys, FullScreenAndVSyncAreStoredAndAppliedAtTheNextStart) {
  OpenGarage();
  EXPECT_FALSE(Display().fullScreen());
  EXPECT_TRUE(Display().vSync());  // on unless turned off
  Call("OpenSettings");
  Click("FullScreenButton");
  Click("VSyncButton");
  EXPECT_TRUE(State<bool>("Display.fullScreen"));
  EXPECT_FALSE(State<bool>("Display.vSync"));
  EXPECT_EQ(store.GetInt("FullScreen"), 1);
  EXPECT_EQ(store.GetInt("VSync", 1), 0);
  // F11 goes through the same settings, so it is kept too.
  Display().SetFullScreen(false);
  Frames(1);
  EXPECT_EQ(store.GetInt("FullScreen"), 0);
  Display().SetFullScreen(true);
  Frames(1);
  Run next(store);
  EXPECT_TRUE(next.display().fullScreen());
  EXPECT_FALSE(next.display().vSync());
}

}  // namespace
}  // namespace cw::content
