// The settings overlay: each choice is stored at once and applied where the garage can.
#include <string>

#include "game/garage/ask_permission_button.h"
#include "game/garage/take_screenshot.h"
#include "garage_fixture.h"
#include "platform/audio/audio_source.h"
#include "platform/render/ambient_occlusion_effect.h"
#include "platform/ui/slider.h"

namespace cw::content {
namespace {

using game::MainGarageManager;

// Drives the garage's settings by clicking widgets by name, then checks three places: the key in
// the store, the static state that input and driving code hold (TheManager,
// AccelerometerInputSetter, VehicleController), and the look of the widgets. The store and engine
// come from the fixture, so values that the garage should read at opening are written before it
// opens, and choices are made once the overlay is up. The last two tests leave the overlay closed
// and work the screenshot key and the permission panels directly.
class GarageSettings : public cw::testing::GarageFixture {
 protected:
  MainGarageManager& g() { return Garage(); }
  // The garage is opened here as well, so a test that needs stored values read at opening must
  // write them before this call.
  void OpenSettings() {
    OpenGarage();
    Click("SettingsButton");
  }
};

TEST_F(GarageSettings, OpeningTheOverlayShowsTheStoredValuesAndWritesNothing) {
  store.SetInt("GameStatus", 1);
  store.SetString("CurrentCarID", "010");
  store.SetInt("010", 1);
  store.SetFloat("AudioVolume", 0.25f);
  store.SetFloat("CarViewDistanceMultiplier", 1.05f);
  store.SetFloat("TiltSensitivity", 0.2f);
  OpenGarage();
  // Opening the garage may write to the store itself, so the log is emptied here and what remains
  // to be judged is the click alone.
  store.writes.clear();
  Click("SettingsButton");
  EXPECT_TRUE(store.writes.empty());
  EXPECT_FLOAT_EQ(g().audioVolumeSlider->value(), 0.25f);
  // The camera slider maps positions 0 to 1 onto 0.9 to 1.15, so a stored 1.05 stands at (1.05 -
  // 0.9) / 0.25 = 0.6.
  EXPECT_NEAR(g().cameraViewDistanceSlider->value(), 0.6f, 1e-5f);
  // Tilt is stored as the position minus 0.5, so 0.2 puts the slider at 0.7.
  EXPECT_NEAR(g().tiltSensitivitySlider->value(), 0.7f, 1e-5f);
  EXPECT_FLOAT_EQ(g().musicAudioSource->volume, 0.25f);  // applied when the garage opened
}

TEST_F(GarageSettings, MilesScaleDistancesAndNameTheUnits) {
  OpenSettings();
  Click("MileButton");
  // The stored word and the displayed unit differ: "Mile" goes into the profile, "MI" onto the
  // labels.
  EXPECT_EQ(store.GetString("DistanceUnit"), "Mile");
  EXPECT_EQ(game::TheManager::currentDistanceUnit, "MI");
  EXPECT_FLOAT_EQ(g().mileMultiplier, 0.621371f);
  EXPECT_EQ(TextOf(g().KMLabels[0]), "MI");
  EXPECT_EQ(TextOf(g().KMHLabels[0]), "MPH");
  EXPECT_TRUE(Shown(g().mile[0]));
  EXPECT_FALSE(Shown(g().km[0]));
  EXPECT_EQ(g().mileButton->normalColor, g().activeButtonColor);
  EXPECT_EQ(TextOf(g().totalDriveLabel), "0 MI");

  Click("KmButton");
  EXPECT_EQ(store.GetString("DistanceUnit"), "KM");
  EXPECT_FLOAT_EQ(g().mileMultiplier, 1.0f);
  EXPECT_EQ(TextOf(g().KMHLabels[0]), "KMH");
  EXPECT_EQ(g().kmButton->normalColor, g().activeButtonColor);
  EXPECT_EQ(g().mileButton->normalColor, g().deactiveButtonColor);

  // The unit stored is the unit the next garage shows.
  Click("MileButton");
  OpenGarage();
  EXPECT_FLOAT_EQ(g().mileMultiplier, 0.621371f);
  EXPECT_EQ(game::TheManager::currentDistanceUnit, "MI");
}

TEST_F(GarageSettings, SlidersStoreTheirValues) {
  struct Case {
    const char* tab;
    // A pointer to member lets one table name a slider before the garage exists; it is resolved
    // against the current garage at each use.
    Ref<Slider> MainGarageManager::*slider;
    float value;
    const char* key;
    float stored;
  };
  // Row order matters: the checks after the loop rely on tilt ending at position 1 and the volume
  // at 0.4.
  const Case cases[] = {
      {"CameraTab", &MainGarageManager::cameraViewDistanceSlider, 0.0f, "CarViewDistanceMultiplier", 0.9f},
      {"CameraTab", &MainGarageManager::cameraViewDistanceSlider, 1.0f, "CarViewDistanceMultiplier", 1.15f},
      {"TiltTab", &MainGarageManager::tiltSensitivitySlider, 0.5f, "TiltSensitivity", 0.0f},
      {"TiltTab", &MainGarageManager::tiltSensitivitySlider, 1.0f, "TiltSensitivity", 0.5f},
      {"MusicTab", &MainGarageManager::audioVolumeSlider, 0.4f, "AudioVolume", 0.4f},
  };
  OpenSettings();
  // Every row first moves the slider elsewhere (to 0.5 if the target is 0, otherwise to 0), so
  // that the second move is a real change even when the slider already stood on the target.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tab) + " " + std::to_string(c.value));
    Click(c.tab);
    ASSERT_TRUE(Shown(&(g().*c.slider)->gameObject()));
    (g().*c.slider)->SetValueFromUser(c.value == 0 ? 0.5f : 0.0f);
    (g().*c.slider)->SetValueFromUser(c.value);
    EXPECT_NEAR(store.GetFloat(c.key), c.stored, 1e-6f);
  }
  // The live sensitivity is not the stored number: position 1 is stored as 0.5 and gives 1.55,
  // while position 0.5 is stored as 0 and gives 0.8.
  EXPECT_FLOAT_EQ(game::AccelerometerInputSetter::sensitivity, 1.55f);
  g().tiltSensitivitySlider->SetValueFromUser(0.5f);
  EXPECT_FLOAT_EQ(game::AccelerometerInputSetter::sensitivity, 0.8f);
  EXPECT_FLOAT_EQ(g().musicAudioSource->volume, 0.4f);
}

TEST_F(GarageSettings, SliderTabsShowOneSliderAndMarkTheirTab) {
  OpenSettings();
  Click("CameraTab");
  EXPECT_TRUE(Shown(&g().cameraViewDistanceSlider->gameObject()));
  EXPECT_FALSE(Shown(&g().audioVolumeSlider->gameObject()));
  EXPECT_FALSE(Shown(&g().tiltSensitivitySlider->gameObject()));
  EXPECT_EQ(g().viewcamewraButton->color, (Color{0, 1, 0, 1}));
  EXPECT_EQ(g().audiobutton->color, Color::White());
  // An unknown slider name must leave the camera slider showing rather than hide all three.
  Call("Selectslider", std::string("nothing"));
  EXPECT_TRUE(Shown(&g().cameraViewDistanceSlider->gameObject()));
}

TEST_F(GarageSettings, GraphicsLevelsSetQualityAndAmbientOcclusion) {
  struct Case {
    const char* button;
    int stored;
    int quality;
    bool occlusion;
    Ref<GameObject> MainGarageManager::*marker;
  };
  // The quality level is the stored level plus one. High comes first, so the rows after it also
  // prove that ambient occlusion is switched off again.
  const Case cases[] = {{"HighGraphicsButton", 2, 3, true, &MainGarageManager::enablehigh},
                        {"LowGraphicsButton", 0, 1, false, &MainGarageManager::enablelow},
                        {"MediumGraphicsButton", 1, 2, false, &MainGarageManager::enablemidum}};
  OpenSettings();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    Click(c.button);
    EXPECT_EQ(store.GetInt("CurrentGraphicsLevel"), c.stored);
    EXPECT_EQ(RenderSystem::Find(*engine)->quality.level(), c.quality);
    EXPECT_EQ(g().ambientOcclusion->enabled(), c.occlusion);
    // All three markers are checked on every row, so a marker left lit by the previous choice
    // fails too.
    for (auto marker : {&MainGarageManager::enablelow, &MainGarageManager::enablemidum, &MainGarageManager::enablehigh})
      EXPECT_EQ(Shown(g().*marker), marker == c.marker);
  }
}

TEST_F(GarageSettings, ControlTypesAndGearShiftingAreStored) {
  OpenSettings();
  // Tilt, wheel and arrows are stored as 2, 1 and 0. The accelerometer flag is still set after the
  // wheel, and with the arrows last the test sees it cleared and the top bar return.
  Click("TiltButton");
  EXPECT_EQ(store.GetInt("CurrentControllerType"), 2);
  EXPECT_TRUE(VehicleController::useAccelerometerForSteering);
  EXPECT_TRUE(Shown(g().enabletiltcontrol));
  EXPECT_FALSE(Shown(g().enablearrowcontrol));
  EXPECT_FALSE(Shown(g().Topbar));
  Click("WheelButton");
  EXPECT_EQ(store.GetInt("CurrentControllerType"), 1);
  EXPECT_TRUE(VehicleController::useAccelerometerForSteering);
  EXPECT_TRUE(Shown(g().enablesteeringcontrol));
  Click("ArrowsButton");
  EXPECT_EQ(store.GetInt("CurrentControllerType"), 0);
  EXPECT_FALSE(VehicleController::useAccelerometerForSteering);
  EXPECT_TRUE(Shown(g().Topbar));

  Click("ManualButton");
  EXPECT_EQ(store.GetInt("CurrentGearShiftingType"), 1);
  EXPECT_EQ(g().manualbutton->color, (Color{0, 1, 0, 1}));
  EXPECT_EQ(g().autobutton->color, Color::White());
  Click("AutomaticButton");
  EXPECT_EQ(store.GetInt("CurrentGearShiftingType"), 0);
  EXPECT_EQ(g().autobutton->color, (Color{0, 1, 0, 1}));
}

TEST_F(GarageSettings, TheScreenshotKeyTakesTheFirstFreeName) {
  OpenGarage();
  auto* key = engine->Find("MainGarageManager")->GetComponent<game::TakeScreenshot>();
  ASSERT_NE(key, nullptr);
  // With number 2 taken, the first capture gets 1 and the second must pass over both its own
  // earlier file and the existing one, which gives 3.
  screenshots.existing = {"screenshot2.png"};
  EXPECT_TRUE(key->Capture());
  EXPECT_TRUE(key->Capture());
  EXPECT_EQ(screenshots.captured, (std::vector<std::string>{"screenshot1.png", "screenshot3.png"}));

  engine->GetSystem<InputSystem>()->SetKey("f9", true);
  // The key press takes effect when a frame runs, not when the key is set.
  Frames(1);
  EXPECT_EQ(screenshots.captured.back(), "screenshot4.png");
}

TEST_F(GarageSettings, ARefusedPermissionShowsTheRightPanelAndIsCounted) {
  OpenGarage();
  game::AskPermissionButton& asker = *g().apb;
  asker.PermissionDenied(0);
  EXPECT_TRUE(Shown(g().permissionRequiredWindowParent));
  EXPECT_TRUE(Shown(g().permissionAskParent));
  EXPECT_FALSE(Shown(g().permissionDeniedParent));
  // The argument picks the panel: 0 asks again, 1 shows the denied text. Both calls add to the
  // same counter, hence 2.
  asker.PermissionDenied(1);
  EXPECT_FALSE(Shown(g().permissionAskParent));
  EXPECT_TRUE(Shown(g().permissionDeniedParent));
  EXPECT_EQ(store.GetInt("DeniedPermission"), 2);

  // Granted: thanks, then the garage opens again.
  asker.PermissionGranted();
  Frames(1);
  EXPECT_TRUE(Shown(g().thanksForPermissionParent));
  EXPECT_FALSE(Shown(g().permissionRequiredWindowParent));
  // Read after the grant but before the wait, so the increase of one can come only from the garage
  // reopening during those 0.9 seconds.
  const int opened = store.GetInt("MainGarageOpenedNew");
  Seconds(0.9f);
  EXPECT_EQ(store.GetInt("MainGarageOpenedNew"), opened + 1);
}

}  // namespace
}  // namespace cw::content
