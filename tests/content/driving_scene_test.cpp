// The driving scenes' set-up and controller: graphics and units at creation, the HUD, pause and
// the distances it stores, the settings, the message popup, the stunt levels and the starters.
#include <cmath>
#include <memory>
#include <string>

#include "driving_fixture.h"
#include "game/car/car_collision.h"
#include "game/controls/accelerometer_input_setter.h"
#include "game/controls/steering_wheel.h"
#include "game/core/profile_store.h"
#include "game/driving/event_properties.h"
#include "game/props/event_icon_rotator.h"
#include "platform/input/input_system.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/render_system.h"
#include "platform/ui/alpha_tween.h"
#include "platform/ui/format.h"
#include "platform/ui/slider.h"

namespace cw::content {
namespace {

using game::MenuController;
using M = game::TheManager;

// Tests write the profile first, open a scene by name, drive it through input axes, clicks or
// named calls, and then read labels, the controller and the statics in TheManager. The order
// matters because the set-up reads stored values while the scene is being built.
class DrivingScene : public cw::testing::DrivingFixture {
 protected:
  // This override hides the base fixture's SetUp, so the base has to be called by hand, and first.
  void SetUp() override {
    DrivingFixture::SetUp();
    UseLightFreeroam();
  }
  // The level is read from the engine's render system rather than from the scene, so a value set
  // before a scene opens can still be seen afterwards.
  int QualityLevel() { return RenderSystem::Find(*engine)->quality.level(); }
  // Without a main camera this gives -1, which no expected distance equals, so a missing camera
  // fails the comparison instead of dereferencing null.
  float CameraFar() { return M::mainGamePlayCam ? M::mainGamePlayCam->farClipPlane : -1; }
};

// One row pairs a stored level with what the opened scene must show. The quality is the stored
// level held to 0..2, plus one: 7 counts as 2 and gives 3, -3 counts as 0 and gives 1.
struct GraphicsCase {
  int stored;
  int quality;
  float far;
  LightShadows sun;
};

TEST_F(DrivingScene, TheStoredGraphicsLevelSetsQualityViewDistanceAndShadows) {
  // Out-of-range levels count as the nearest one.
  for (const GraphicsCase& c :
       {GraphicsCase{0, 1, 180, LightShadows::None}, GraphicsCase{1, 2, 250, LightShadows::Soft},
        GraphicsCase{2, 3, 320, LightShadows::Soft}, GraphicsCase{7, 3, 320, LightShadows::Soft},
        GraphicsCase{-3, 1, 180, LightShadows::None}}) {
    store.SetInt("CurrentGraphicsLevel", c.stored);
    // The scene is opened anew for each row, after the store is written, since this test is about
    // values applied at creation.
    MenuController& menu = Open("Freeroam2");
    EXPECT_EQ(QualityLevel(), c.quality) << c.stored;
    EXPECT_EQ(CameraFar(), c.far) << c.stored;
    EXPECT_EQ(menu.defaultCameraFar, c.far) << c.stored;
    EXPECT_EQ(GamePlay().directionalLight->shadows, c.sun) << c.stored;
    // Holding the level in range happens on reading: a stored 7 must still be 7 here, not 2.
    EXPECT_EQ(store.GetInt("CurrentGraphicsLevel"), c.stored) << "the stored level is left as it is";
  }
}

TEST_F(DrivingScene, OnlyFreeroamAppliesGraphicsAndUnitsAtCreation) {
  store.SetInt("CurrentGraphicsLevel", 0);
  store.SetString("DistanceUnit", "Mile");
  // Level 2 differs from the 1 that stored level 0 would give, so finding 2 after the stunt map
  // opens proves that the quality was not applied there.
  RenderSystem::Find(*engine)->quality.SetLevel(2);
  MenuController& stunt = Open("Stunt");
  EXPECT_EQ(QualityLevel(), 2);
  // A multiplier of 1 means kilometres, although the profile already says Mile.
  EXPECT_EQ(stunt.mileMultiplier, 1);
  EXPECT_EQ(CameraFar(), 180) << "the set-up's view distance applies in every driving scene";

  // The same profile is used again, so the differences from the stunt map come from the scene
  // alone.
  MenuController& freeroam = Open("Freeroam2");
  EXPECT_EQ(QualityLevel(), 1);
  EXPECT_FLOAT_EQ(freeroam.mileMultiplier, 0.62f);
  // The factor exists twice, in the controller and as a static, and both copies have to agree.
  EXPECT_FLOAT_EQ(M::mileMultiplier, 0.62f);
  EXPECT_EQ(Text("SpeedUnit"), "MPH");
  EXPECT_EQ(M::currentDistanceUnit, "MI");
}

TEST_F(DrivingScene, TheHudShowsSpeedGearAndReverse) {
  Open("Freeroam2");
  VehicleController* car = Car();
  ASSERT_NE(car, nullptr);
  // The pedals write the car every frame: drive through them, as the keys do.
  InputSystem* input = engine->GetSystem<InputSystem>();
  input->SetAxis("Vertical", 1);
  Seconds(2);
  const int speed = static_cast<int>(std::lround(car->Speed()));
  EXPECT_GT(speed, 10);
  // The label holds a whole number written during a frame, so it may be one off from the speed
  // rounded here.
  EXPECT_NEAR(std::stoi(Text("SpeedLabel")), speed, 1);
  // Gears count from 0 in the car and from 1 on the HUD: gear 0 reads "1".
  EXPECT_EQ(Text("GearLabel"), std::to_string(car->CurrentGear() + 1));

  // Three seconds of full opposite pedal take the speed off before the gears are stepped down by
  // hand.
  input->SetAxis("Vertical", -1);
  Seconds(3);
  car->automaticGear = false;
  input->ClearAxis("Vertical");
  while (car->CurrentGear() > 0 && !car->IsShifting()) car->GearDown();
  // The loop ends in the lowest gear or as soon as a shift is under way. The wait gives that shift
  // time to finish, so that the next step down can reach reverse.
  Seconds(0.5f);
  car->GearDown();
  Seconds(0.5f);
  // The label is worth checking only if reverse is really engaged, hence an assertion that stops
  // the test.
  ASSERT_EQ(car->Direction(), -1);
  EXPECT_EQ(Text("GearLabel"), "R");
}

// The gauge has up to three segments. The tank's size decides how many show, and the nitro left in
// the car decides how far each one is filled.
TEST_F(DrivingScene, NitroSegmentsFollowTheTank) {
  struct Tank {
    float size;
    bool second, third;
  };
  MenuController& menu = Open("Freeroam2");
  menu.nosParent->SetActive(true);  // the gauge shows once the car has a nitro upgrade
  for (Tank t : {Tank{120, false, false}, Tank{200, true, false}, Tank{250, true, true}, Tank{400, true, true}}) {
    M::maxNosTank = t.size;
    // The tank size is a static, so the controller's assignment step is run again to make it
    // choose the segments from the new size.
    CallMenu("menucontrollerassign");
    EXPECT_TRUE(Shown(menu.nosSegments[0])) << t.size;
    EXPECT_EQ(Shown(menu.nosSegments[1]), t.second) << t.size;
    EXPECT_EQ(Shown(menu.nosSegments[2]), t.third) << t.size;
  }
  // Each bar stands for 100 units and they fill in order: 150 fills the first, half of the second
  // and none of the third.
  Car()->nitroAmount = 150;
  Frames(1);
  EXPECT_FLOAT_EQ(menu.nosBars[0]->fillAmount(), 1);
  EXPECT_FLOAT_EQ(menu.nosBars[1]->fillAmount(), 0.5f);
  EXPECT_FLOAT_EQ(menu.nosBars[2]->fillAmount(), 0);
}

// The two totals start from different values, 10 for the player and 3 for the car, so a mix-up
// between them or an overwrite instead of an addition would show.
TEST_F(DrivingScene, PauseStoresTheDistancesOnceAndFreezesTheGame) {
  store.SetFloat("DriveKM", 10);
  store.SetFloat("010TotalDrive", 3);
  MenuController& menu = Open("Freeroam2");
  engine->GetSystem<InputSystem>()->SetAxis("Vertical", 1);  // the gas pedal, as a pad's trigger
  Seconds(4);
  engine->GetSystem<InputSystem>()->ClearAxis("Vertical");
  Click("PauseButton");
  EXPECT_TRUE(menu.paused);
  EXPECT_EQ(engine->time().timeScale, 0);
  EXPECT_TRUE(Shown("PauseUI"));
  EXPECT_FALSE(Shown("GamePlayUI"));
  EXPECT_FALSE(Car()->enabled());
  // Read after the pause, when the distance has stopped growing, so it is the same amount that was
  // added to the store.
  const float driven = menu.driveKM;
  EXPECT_GT(driven, 0.02f);
  EXPECT_FLOAT_EQ(store.GetFloat("DriveKM"), 10 + driven);
  EXPECT_FLOAT_EQ(store.GetFloat("010TotalDrive"), 3 + driven);
  EXPECT_EQ(Text("DrivenDistanceLabel"), FormatNumber(driven, "f2") + " KM");

  // Time stands still while paused, so the distance does not grow.
  Seconds(3);
  EXPECT_EQ(menu.driveKM, driven);

  // Resuming and pausing again at once adds only what was driven in between.
  Click("ResumeButton");
  EXPECT_FALSE(menu.paused);
  EXPECT_EQ(engine->time().timeScale, 1);
  EXPECT_TRUE(Car()->enabled());
  EXPECT_EQ(Car()->gasInput, 0) << "resuming releases the inputs";
  CallMenu("PauseGame");
  // A pause must add the distance since the last store, not the whole drive. With 0.05 km driven,
  // the total should stay near 10.05; adding the drive again would make it 10.10.
  const float between = menu.driveKM - driven;
  EXPECT_LT(between, 0.002f);
  EXPECT_FLOAT_EQ(store.GetFloat("DriveKM"), 10 + driven + between);
  EXPECT_FLOAT_EQ(store.GetFloat("010TotalDrive"), 3 + driven + between);
}

TEST_F(DrivingScene, LosingTheWindowFocusPausesTheDrive) {
  MenuController& menu = Open("Freeroam2");
  InputSystem* input = engine->GetSystem<InputSystem>();
  // The flag is looked at during a frame, so setting it does nothing until one has run.
  input->windowFocused = false;
  Frames(1);
  EXPECT_TRUE(menu.paused);
  input->windowFocused = true;
  Frames(1);
  EXPECT_TRUE(menu.paused) << "coming back leaves the pause menu up";
  input->windowFocused = false;
  Click("ResumeButton");  // resuming while still away pauses again on the next frame
  Frames(1);
  EXPECT_TRUE(menu.paused);
  input->windowFocused = true;
}

TEST_F(DrivingScene, EscapePausesAndResumesAndCChangesTheView) {
  MenuController& menu = Open("Freeroam2");
  InputSystem* input = engine->GetSystem<InputSystem>();
  // One frame down and one frame up make each tap a press of its own. Without the released frame,
  // a second tap of the same key could pass for one long hold.
  auto tap = [&](const char* key) {
    input->SetKey(key, true);
    Frames(1);
    input->SetKey(key, false);
    Frames(1);
  };
  tap("c");
  EXPECT_EQ(menu.currentCameraMode, "Hood");
  tap("c");
  EXPECT_EQ(menu.currentCameraMode, "Inside");
  tap("c");
  EXPECT_EQ(menu.currentCameraMode, "TPS");
  tap("escape");
  EXPECT_TRUE(menu.paused);
  tap("c");
  EXPECT_EQ(menu.currentCameraMode, "TPS") << "no view change behind the pause menu";
  tap("escape");
  EXPECT_FALSE(menu.paused);
  // The second escape has to restore the clock as well as the flag, or the game would stay frozen
  // with the menu gone.
  EXPECT_EQ(engine->time().timeScale, 1);
}

TEST_F(DrivingScene, SettingsStoreAndApplyTheirValues) {
  MenuController& menu = Open("Freeroam2");
  CallMenu("PauseGame");
  Click("SettingsTabButton");
  EXPECT_TRUE(Shown("PauseSettings"));
  EXPECT_FALSE(Shown("PauseGeneral"));
  // A fresh profile's sensitivities are 0: the sliders show 0.5 and the gains are the defaults.
  EXPECT_FLOAT_EQ(menu.tiltSensitivitySlider->value(), 0.5f);
  EXPECT_FLOAT_EQ(game::AccelerometerInputSetter::sensitivity, 0.8f);
  EXPECT_FLOAT_EQ(game::ArrowsControlButton::sensitivity, 2);

  // The value is set as a player's drag would set it, so it is stored and applied. Sensitivities
  // are stored as the slider value minus 0.5: 1 becomes 0.5, and the tilt gain rises from 0.8 to
  // 1.55.
  menu.tiltSensitivitySlider->SetValueFromUser(1);
  EXPECT_FLOAT_EQ(store.GetFloat("TiltSensitivity"), 0.5f);
  EXPECT_FLOAT_EQ(game::AccelerometerInputSetter::sensitivity, 1.55f);
  // The other end of the range: slider 0 is stored as -0.5 and lowers the arrow gain from 2 to
  // 0.5.
  menu.arrowSensitivitySlider->SetValueFromUser(0);
  EXPECT_FLOAT_EQ(store.GetFloat("ArrowSensitivity"), -0.5f);
  EXPECT_FLOAT_EQ(game::ArrowsControlButton::sensitivity, 0.5f);
  menu.guiSizeSlider->SetValueFromUser(1.0f);
  EXPECT_FLOAT_EQ(store.GetFloat("GuiSizeMultiplier"), 0.4f);
  // The full slider is stored as 0.4, of which a fifth counts towards the scale: 1.08 times the
  // base 0.95 gives 1.026.
  EXPECT_FLOAT_EQ(menu.guiScalePivots[0]->localScale().x, (0.4f * 0.2f + 1) * 0.95f);
  menu.cameraViewDistanceSlider->SetValueFromUser(1);
  EXPECT_FLOAT_EQ(store.GetFloat("CarViewDistanceMultiplier"), 1.37f);

  // Unlike the stored level at creation, a button press takes effect at once, in the scene that is
  // already open. Stored level 1 is quality level 2.
  Click("MediumGraphicsButton");
  EXPECT_EQ(store.GetInt("CurrentGraphicsLevel"), 1);
  EXPECT_EQ(RenderSystem::Find(*engine)->quality.level(), 2);
  EXPECT_TRUE(Shown(menu.enablemidum));
  EXPECT_FALSE(Shown(menu.enablelow));

  Click("MileButton");
  EXPECT_EQ(store.GetString("DistanceUnit"), "Mile");
  EXPECT_EQ(Text("SpeedUnit"), "MPH");
  EXPECT_EQ(Text("JumpUnit"), "MI");
  Click("KmButton");
  EXPECT_EQ(store.GetString("DistanceUnit"), "KM");
  EXPECT_EQ(menu.mileMultiplier, 1);

  // Opening the tab again shows what is stored and writes nothing.
  store.writes.clear();
  Click("GeneralTabButton");
  Click("SettingsTabButton");
  // The stored offsets are turned back into slider positions: 0.5 shows as 1, and the interface
  // size 0.4 shows as 1 too.
  EXPECT_FLOAT_EQ(menu.tiltSensitivitySlider->value(), 1);
  EXPECT_FLOAT_EQ(menu.guiSizeSlider->value(), 1);
  // Filling the sliders must not pass for a player's change, or merely opening the tab would write
  // to the profile.
  EXPECT_TRUE(store.writes.empty());
}

TEST_F(DrivingScene, AMessageFadesByItsLengthSlowerAtEventLevelZero) {
  struct Case {
    int eventLevel;
    const char* text;
    float seconds;
  };
  MenuController& menu = Open("Freeroam2");
  // The fade takes one second per full five characters: 9 give 1, 4 give 0. At event level 0 it is
  // one per two, so 9 give 4. The accented text has five characters but ten bytes in UTF-8;
  // counting bytes would wrongly give 2.
  for (Case c : {Case{3, "123456789", 1}, Case{0, "123456789", 4}, Case{3, "ÀÉÎÕÜ", 1}, Case{3, "abcd", 0}}) {
    menu.eventLevel = c.eventLevel;
    CallMenu("OpenMessage", std::string(c.text));
    EXPECT_TRUE(Shown("MessagePopup"));
    EXPECT_EQ(Text("MessageLabel"), c.text);
    EXPECT_EQ(menu.messageLabel->gameObject().GetComponent<AlphaTween>()->duration, c.seconds) << c.text;
  }
  // The popup closes a while after its text is in (2 s of fade for 10 characters).
  menu.eventLevel = 3;
  CallMenu("OpenMessage", std::string("0123456789"));
  // With the 2 s fade, the popup is still up at 6.5 s and gone by 7.5 s, so it stays for about 5 s
  // after the fade.
  Seconds(6.5f);
  EXPECT_TRUE(Shown("MessagePopup"));
  Seconds(1);
  EXPECT_FALSE(Shown("MessagePopup"));
  CallMenu("OpenMessage", std::string("again"));
  // Closing by hand takes effect straight away, without waiting for the fade or the delay.
  CallMenu("DisableMessage");
  EXPECT_FALSE(Shown("MessagePopup"));
}

TEST_F(DrivingScene, ResetCarInputsLetsGoOfTheWheelAndTheNitro) {
  MenuController& menu = Open("Freeroam2");
  // The test makes its own wheel and hands it to the controller, so that the hold can be set
  // directly without a touch.
  auto* wheel = engine->activeScene()->CreateObject("Wheel")->AddComponent<game::SteeringWheel>();
  menu.steeringWheel = wheel;
  wheel->isHold = true;
  game::NOSButton::pressed = true;
  M::boosting = true;
  Car()->boostInput = 2.5f;
  Car()->gasInput = 1;
  // The pause menu hides the controls, so they never hear the release: resuming lets go.
  CallMenu("PauseGame");
  CallMenu("PlayGame");
  EXPECT_FALSE(wheel->isHold);
  EXPECT_FALSE(game::NOSButton::pressed);
  EXPECT_FALSE(M::boosting);
  // The boost input rests at 1, not at 0 like the gas.
  EXPECT_EQ(Car()->boostInput, 1);
  EXPECT_EQ(Car()->gasInput, 0);
}

TEST_F(DrivingScene, ResetLiftsTheCarOnlyWhenItTouchesSomething) {
  MenuController& menu = Open("Freeroam2");
  game::CarCollision* collision = M::carCollision.Get();
  ASSERT_NE(collision, nullptr);
  GameObject* car = M::carObject.Get();
  // With both flags down the car counts as airborne and untouched, the one case in which a reset
  // is refused.
  collision->grounded = collision->touched = false;
  CallMenu("ResetCar");
  EXPECT_FALSE(menu.resetingCar) << "an airborne, untouched car is left alone";

  // Touching something is enough on its own; the car is still not grounded here.
  collision->touched = true;
  car->transform().SetRotation(Quat::Euler(20, 90, 40));
  const Vec3 before = car->transform().position();
  Operations::Call(menu, "ResetCar");
  EXPECT_TRUE(menu.resetingCar);
  // The reset uses up the touch, so another one needs a new contact or the ground.
  EXPECT_FALSE(collision->touched);
  // The car is raised by 3 m and set level, but keeps its heading: the 90 degrees of yaw stay
  // while the pitch of 20 goes to 0.
  EXPECT_NEAR(car->transform().position().y, before.y + 3, 1e-3);
  EXPECT_NEAR(car->transform().eulerAngles().y, 90, 1e-2);
  EXPECT_NEAR(car->transform().eulerAngles().x, 0, 1e-2);
  // The lift is no distance driven.
  const float driven = menu.driveKM;
  CallMenu("UpdateDriveKM");
  // The 3 m lift would count as 0.003 km, three times this limit, if it were taken for driving.
  EXPECT_LT(menu.driveKM - driven, 0.001f);
}

TEST_F(DrivingScene, TheStuntMapBuildsAtTheStoredLevel) {
  store.SetInt("LevelStunt", 2);
  Open("Stunt");
  game::GamePlayManager& gpm = GamePlay();
  EXPECT_EQ(gpm.stuntLevel, 2);
  // Exactly one level may show, the one whose index is stored.
  for (size_t k = 0; k < gpm.Levels.size(); ++k) EXPECT_EQ(Shown(gpm.Levels[k]), k == 2) << k;
  // The start point must belong to the same level as the map. Half a metre of tolerance leaves
  // room for the car to settle.
  EXPECT_NEAR(M::carObject->transform().position().x, gpm.startPoints[2]->transform().position().x, 0.5f);

  // A level the map does not have builds the first one and keeps the stored value.
  store.SetInt("LevelStunt", 9);
  Open("Stunt");
  // An unknown stunt level falls back to the first, unlike the graphics level, which goes to the
  // nearest valid one.
  EXPECT_EQ(GamePlay().stuntLevel, 0);
  EXPECT_TRUE(Shown(GamePlay().Levels[0]));
  EXPECT_NEAR(M::carObject->transform().position().x, GamePlay().startPoints[0]->transform().position().x, 0.5f);
  EXPECT_EQ(store.GetInt("LevelStunt"), 9);
}

TEST_F(DrivingScene, StartersLoadByTheirLevelAndMissingOnesAreSkipped) {
  // The prize tells which level's starter was loaded. Inactive children are searched too, and -1
  // stands for a missing object or one without properties.
  auto winCash = [](GameObject* start) {
    auto* p = start ? start->GetComponentInChildren<game::EventProperties>(true) : nullptr;
    return p ? p->winCash : -1;
  };
  // A level beyond the authored ones (9) loads the highest authored (4); a stored level that is
  // authored loads its own.
  for (auto [kind, count] : {std::pair{"TimeTrial", 8}, {"Parkour", 9}, {"SpeedCamera", 10}, {"DriftExtreme", 4}})
    for (int i = 0; i < count; ++i) store.SetInt(std::string(kind) + "Level" + std::to_string(i), 9);
  // Written after the loop, which has just set this start to 9 as well.
  store.SetInt("ParkourLevel1", 2);
  // Starters lie under level, kind and index. If this one were missing, its prize would read -1
  // and could match a start that was never built.
  ASSERT_TRUE(engine->resources().Exists("Events/EventStarters/4/TimeTrial/0"));
  const int levelFour = winCash(engine->resources().Load("Events/EventStarters/4/TimeTrial/0"));
  const int levelTwo = winCash(engine->resources().Load("Events/EventStarters/2/Parkour/1"));
  Open("Freeroam2");
  // Together 31 starters, one for each level stored above.
  EXPECT_EQ(GamePlay().startersLoaded, 8 + 9 + 10 + 4);
  EXPECT_EQ(winCash(engine->Find("EventsParent/TimeTrialStart0")), levelFour);
  EXPECT_EQ(winCash(engine->Find("EventsParent/ParkourStart1")), levelTwo);
  // The four drift challenges have indices 0 to 3, so the counter stops at 4.
  EXPECT_EQ(GamePlay().i, 4) << "the loop counter ends past the last drift challenge";

  Open("Stunt");
  EXPECT_EQ(GamePlay().startersLoaded, 0) << "only the open world loads starters";
}

TEST_F(DrivingScene, TrafficFollowsTheGaragesChoice) {
  // The choice is a static that carries over from the garage, and it has to be set before the
  // scene opens to have an effect.
  M::trafficMode = true;
  Open("Freeroam2");
  EXPECT_TRUE(Shown(GamePlay().trafficobject));
  M::trafficMode = false;
  Open("Freeroam2");
  EXPECT_FALSE(Shown(GamePlay().trafficobject));
}

TEST_F(DrivingScene, AWorldWithoutItsObjectsLeavesAPlayableSceneWithoutACar) {
  // No start, events, traffic or sun: nothing is built, and nothing the controller does fails.
  engine->scenes().Register("Freeroam2", [](Scene& scene) { AddDrivingRig(scene); });
  MenuController& menu = Open("Freeroam2", 5);
  EXPECT_FALSE(M::carObject);
  // These calls pause, open the settings, resume and reset, and each must cope with the missing
  // car.
  CallMenu("PauseGame");
  CallMenu("OpenPauseSettings");
  CallMenu("PlayGame");
  CallMenu("ResetCar");
  Seconds(1.5f);
  EXPECT_EQ(menu.driveKM, 0);
  // Leaving through the pause menu also goes through the storing of distances, here with no car to
  // store them for.
  Click("PauseButton");
  Click("GarageButton");
  Seconds(0.5f);
  Frames(3);
  EXPECT_EQ(engine->activeSceneName(), "MainGarage");
}

TEST_F(DrivingScene, RestartReloadsTheSceneAtNormalSpeed) {
  Open("Freeroam2");
  CallMenu("PauseGame");
  Click("RestartButton");
  Seconds(0.4f);
  Frames(3);
  EXPECT_EQ(engine->activeSceneName(), "Freeroam2");
  // Pausing set the time scale to 0. If the reload did not put it back, the new scene would start
  // frozen.
  EXPECT_EQ(engine->time().timeScale, 1);
  // The controller is asked for again, because a reference taken before the reload would point
  // into the old scene.
  EXPECT_FALSE(Menu().paused);

  // The manager has a restart of its own, a second way to the same reload.
  Operations::Call(GamePlay(), "restart");
  Frames(2);
  EXPECT_EQ(engine->activeSceneName(), "Freeroam2");
}

TEST_F(DrivingScene, RoundIntRoundsTheBetToTensOrHundreds) {
  Open("Freeroam2");
  game::GamePlayManager& gpm = GamePlay();
  // Half a ten rounded to even would be 0, so the 10 shows that a bet never drops to nothing.
  EXPECT_EQ(gpm.roundInt(5), 10);
  // The limit is ten times the desired bet, so the test works it out instead of relying on a fixed
  // sum.
  const int cap = M::desiredCashBet(*engine) * 10;
  EXPECT_EQ(gpm.roundInt(cap + 5000), gpm.roundInt(cap)) << "the bet is capped";
  // Below this limit the sample bets might be capped first and say nothing about rounding. 34.5
  // tens go to 34 and 35.5 tens to 36, the even neighbours.
  if (cap >= 1000) {
    EXPECT_EQ(gpm.roundInt(345), 340);
    EXPECT_EQ(gpm.roundInt(355), 360) << "halves to even";
  }
}

TEST_F(DrivingScene, TheSetUpPublishesForScriptedRuns) {
  Open("Freeroam2");
  // No graphics level is stored here, which reads as 0 and gives the shortest view distance.
  EXPECT_FLOAT_EQ(State<float>("MenuController.defaultCameraFar"), 180);
  EXPECT_EQ(State<bool>("MenuController.paused"), false);
  EXPECT_EQ(State<int>("MenuController.eventLevel"), 0);
  // This names the garage although the open world is the scene now loaded, so it must not be read
  // as the current scene.
  EXPECT_EQ(State<std::string>("MenuController.sceneName"), "MainGarage");
  EXPECT_EQ(State<std::string>("GamePlayManager.carStartPositionMain"), "CarStart");
  EXPECT_EQ(M::currentScene, "Gameplay");
  EXPECT_TRUE(game::EventIconRotator::ct);
  // The car's collision part needs a link back to this scene's controller; one left from an
  // earlier scene would fail here.
  EXPECT_EQ(M::carCollision->menuController.Get(), &Menu());
}

}  // namespace
}  // namespace cw::content
