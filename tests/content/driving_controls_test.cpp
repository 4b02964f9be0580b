// The driving controls: the wheel, arrows, tilt and pedals, the keys and pads pressing them, the
// assists, gears, control schemes and the camera views.
#include <cmath>
#include <string>

#include "driving_fixture.h"
#include "game/car/car_keeper.h"
#include "game/controls/accelerometer_input_setter.h"
#include "game/controls/brake_button.h"
#include "game/controls/hand_brake_button.h"
#include "game/controls/steering_wheel.h"
#include "platform/input/input_system.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "platform/ui/widget_driver.h"
#include "platform/vehicle/chase_camera.h"

namespace cw::content {
namespace {

using game::MenuController;
using game::SteeringWheel;
using M = game::TheManager;

// Each case opens the scene, feeds it a finger, key, axis or menu operation, lets frames run, then
// reads the result from the car, the controls' statics, a widget's transform or the published
// state. Input takes effect only as frames pass, so the Frames and Seconds calls between a press
// and its check are part of the case.
class DrivingControls : public cw::testing::DrivingFixture {
 protected:
  // The base must run first, as it clears the driving statics left by the previous case. The light
  // scene is registered here because Open loads it by name.
  void SetUp() override {
    DrivingFixture::SetUp();
    UseLightFreeroam();
  }
  InputSystem& Input() { return *engine->GetSystem<InputSystem>(); }
  // The path must exist. EXPECT_NE reports a missing one before the dereference; gtest's ASSERT
  // macros cannot be used in a function that returns a value.
  GameObject& Widget(std::string_view path) {
    GameObject* o = engine->Find(path);
    EXPECT_NE(o, nullptr) << path;
    return *o;
  }
  // A wheel on its own, at the screen's origin, as the arithmetic cases need it.
  SteeringWheel& LooseWheel(float maxAngle = 300) {
    // The wheel goes into the scene active at the time, so call this after Open. The frame run
    // afterwards gets the new component past its first frame before a case sets angles by hand.
    auto* w = engine->activeScene()->CreateObject("LooseWheel")->AddComponent<SteeringWheel>();
    w->maxAngle = maxAngle;
    Frames(1);
    return *w;
  }
  float PivotAngleX(const Ref<Transform>& pivot) { return pivot->localEulerAngles().x; }
};

// ---- The wheel -------------------------------------------------------------------------------------

struct WheelInputCase {
  // Degrees from the centred wheel, positive to the right.
  float angle;
  // The expected share of full lock, from -1 to 1.
  float input;
};

TEST_F(DrivingControls, TheWheelsInputIsItsAngleOverFullLockInHundredthsHalvesToEven) {
  Open("Freeroam2");
  SteeringWheel& w = LooseWheel(300);
  // With full lock at 300, 1.5° is 0.5 hundredths and goes to the even 0, while 4.5° is 1.5
  // hundredths and goes to the even 2. 2.5° is 0.83 hundredths, an ordinary rounding up to 0.01.
  for (WheelInputCase c : {WheelInputCase{150, 0.5f}, {1.5f, 0.0f}, {2.5f, 0.01f}, {4.5f, 0.02f}, {-300, -1}}) {
    w.wheelAngle = c.angle;
    EXPECT_FLOAT_EQ(w.GetInput(), c.input) << c.angle;
  }
  // The whole-degree reading rounds differently from GetInput: halves to even would give -2 here,
  // not -3.
  w.wheelAngle = -2.5f;
  EXPECT_EQ(w.GetAngle(), -3);
}

TEST_F(DrivingControls, AReleasedWheelTurnsBackByItsFreeSpeedEachFrame) {
  Open("Freeroam2");
  SteeringWheel& w = LooseWheel();
  w.wheelAngle = 25;
  // Each frame takes off 10°. The last step has only 5° left and must stop at 0 instead of
  // swinging to -5.
  for (float expected : {15.0f, 5.0f, 0.0f}) {
    Frames(1);
    EXPECT_FLOAT_EQ(w.wheelAngle, expected);
  }
}

TEST_F(DrivingControls, TheDeadZoneNeverTurnsTheWheelAndLeavingItCountsFromThere) {
  Open("Freeroam2");
  SteeringWheel& w = LooseWheel(500);
  // Positions are offsets from the wheel's centre and angles count from straight up, so this press
  // is at 0°.
  w.Press(true, {0, 3});  // inside the 5-pixel dead zone
  w.Drag({3, 0});         // 90° round, still inside
  Frames(1);
  EXPECT_FLOAT_EQ(w.wheelAngle, 0);
  // The finger's angle is still followed inside the zone. Were it left at 0°, the drag out to 135°
  // would turn the wheel by 135° at once instead of 45°.
  EXPECT_NEAR(w.wheelTempAngle, 90, 1e-3);
  w.Drag({100, -100});  // out of it, at 135°: the turn counts from 90°
  Frames(1);
  EXPECT_NEAR(w.wheelAngle, 45, 1e-3);
  // Circling on: past the bottom on the left the angle keeps growing (several turns allowed).
  w.Drag({-100, -100});
  Frames(1);
  EXPECT_NEAR(w.wheelAngle, 45, 1e-3) << "135° on the left side: no change of the unsigned angle";
  // The unsigned angle drops from 135° to 45° here, but on the left side a drop means turning
  // further right, so its 90° are added to the 45° already there.
  w.Drag({-100, 100});
  Frames(1);
  EXPECT_NEAR(w.wheelAngle, 135, 1e-3);
}

TEST_F(DrivingControls, AFingerTurnsTheOnScreenWheelAndATapWithoutADragKeepsItHeld) {
  // Stored before Open, because the scene picks its control scheme from this value as it starts; 1
  // is the wheel.
  store.SetInt("CurrentControllerType", 1);
  Open("Freeroam2");
  EXPECT_TRUE(Shown("SteeringWheelControls"));
  EXPECT_FALSE(Shown("ArrowControls"));
  GameObject& wheel = Widget("SteeringWheel");
  SteeringWheel& w = *wheel.GetComponent<SteeringWheel>();
  EXPECT_FLOAT_EQ(w.maxAngle, 300);

  // A tap: pressed, never dragged, so no drag end lets go (as the wheel always worked).
  ASSERT_FALSE(ClickWidget(wheel).has_value());
  Frames(1);
  EXPECT_TRUE(w.isHold);

  // A drag over the top to the right turns it right and steers the car.
  ASSERT_FALSE(PressWidget(wheel).has_value());
  ASSERT_FALSE(MoveWidget(wheel, {-400, -320}).has_value());  // right of the wheel's centre
  // The turn has to pass from the wheel to the car's steering, so a few frames run before both are
  // read.
  Frames(3);
  EXPECT_GT(w.wheelAngle, 20);
  EXPECT_GT(Car()->steerInput, 0);
  // A right turn is clockwise, which is a negative z rotation, and Euler angles read back from 0
  // up to 360: a wheel at 30° shows as 330. The fmod keeps a centred wheel at 0 instead of 360.
  EXPECT_FLOAT_EQ(wheel.transform().localEulerAngles().z, std::fmod(360 - w.wheelAngle, 360.0f));
  EXPECT_EQ(State<float>("SteeringWheel.wheelAngle"), w.wheelAngle);
  // Unlike the tap above, this release ends a drag, and that is what clears isHold.
  ASSERT_FALSE(ReleaseWidget(wheel).has_value());
  Frames(1);
  EXPECT_FALSE(w.isHold);
}

TEST_F(DrivingControls, AWheelHeldWhenAPanelOpensDoesNotKeepSteering) {
  store.SetInt("CurrentControllerType", 1);
  Open("Freeroam2");
  GameObject& wheel = Widget("SteeringWheel");
  SteeringWheel& w = *wheel.GetComponent<SteeringWheel>();
  ASSERT_FALSE(PressWidget(wheel).has_value());
  ASSERT_FALSE(MoveWidget(wheel, {-400, -320}).has_value());
  Frames(2);
  ASSERT_GT(w.wheelAngle, 0);
  CallMenu("PauseGame");  // the controls hide: the finger's release never reaches the wheel
  // The result is deliberately not asserted, since the wheel is hidden by now and the release has
  // nothing to land on.
  ReleaseWidget(wheel);
  CallMenu("PlayGame");
  // Time for the wheel to come home: at the loose wheel's 10° a frame even a full lock of 300°
  // would need 30 frames.
  Frames(60);
  EXPECT_FALSE(w.isHold);
  EXPECT_FLOAT_EQ(w.wheelAngle, 0);
  EXPECT_FLOAT_EQ(Car()->steerInput, 0);
}

TEST_F(DrivingControls, TheWheelSensitivityMapsToFullLock) {
  MenuController& menu = Open("Freeroam2");
  EXPECT_FLOAT_EQ(menu.steeringWheel->maxAngle, 300);
  CallMenu("PauseGame");
  Click("SettingsTabButton");
  // A higher sensitivity means a smaller full lock, so the same turn steers more: half steering
  // takes 600° at the low end and about 86° at the high end, where full lock is 1200 / 7.
  menu.steeringWheelSensitivitySlider->SetValueFromUser(0);
  EXPECT_FLOAT_EQ(menu.steeringWheel->maxAngle, 1200);
  menu.steeringWheelSensitivitySlider->SetValueFromUser(1);
  EXPECT_NEAR(menu.steeringWheel->maxAngle, 171.43f, 0.01f);
}

// ---- Arrows and tilt -------------------------------------------------------------------------------

TEST_F(DrivingControls, ArrowsRiseBySensitivityFallByGravityAndCancelEachOther) {
  Open("Freeroam2");
  GameObject& right = Widget("RightArrow");
  GameObject& left = Widget("LeftArrow");
  // The fixture resets this to 0, so the 2 comes from the opened scene. It is asserted because the
  // waits below rest on it: at 2 per second the input is 0.5 after 0.25 s and full after 0.5 s.
  ASSERT_FLOAT_EQ(game::ArrowsControlButton::sensitivity, 2);
  ASSERT_FALSE(PressWidget(right).has_value());
  Seconds(0.25f);
  EXPECT_NEAR(game::ArrowsControlButton::rightInput, 0.5f, 0.04f);
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(game::ArrowsControlButton::rightInput, 1);
  EXPECT_FLOAT_EQ(Car()->steerInput, 1);
  ASSERT_FALSE(PressWidget(left).has_value());
  // Long enough for the left arrow to rise to 1 as well, so the two full inputs cancel; checked
  // sooner, the car would still steer right.
  Seconds(0.6f);
  EXPECT_FLOAT_EQ(Car()->steerInput, 0) << "both held";
  ReleaseWidget(left);
  ReleaseWidget(right);
  // The fall is quicker than the rise: from 1 to 0 within 0.22 s, against 0.5 s on the way up.
  Seconds(0.22f);
  EXPECT_FLOAT_EQ(game::ArrowsControlButton::rightInput, 0);
  EXPECT_FLOAT_EQ(Car()->steerInput, 0);
}

TEST_F(DrivingControls, TiltSteersByTheAccelerometerOrWithoutOneByTheHorizontalKeys) {
  store.SetInt("CurrentControllerType", 2);
  Open("Freeroam2");
  EXPECT_TRUE(Shown("TiltControls"));
  EXPECT_TRUE(VehicleController::useAccelerometerForSteering);
  // A desktop: no accelerometer, so the right key tilts it, eased in.
  Input().SetKey("right", true);
  Frames(2);
  EXPECT_GT(Car()->steerInput, 0);
  // The upper bound shows the easing; a key applied at once would already give the full 0.8.
  EXPECT_LT(Car()->steerInput, 0.8f);
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(Car()->steerInput, 0.8f) << "1 g of key tilt × the default gain 0.8";
  Input().SetKey("right", false);
  // A device that reports its tilt wins over the keys, unclamped.
  Input().SetAcceleration({-1.5f, 0, 0});
  Frames(2);
  // This comes to -1.2, past the usual -1, so a clamp anywhere on the way would fail here. Two
  // frames are enough, as a device's reading is not eased in like the keys.
  EXPECT_FLOAT_EQ(Car()->steerInput, -1.5f * 0.8f);
}

// ---- Pedals, handbrake, nitro, and the keys pressing them ----------------------------------------

TEST_F(DrivingControls, KeyboardAndOnScreenGasGiveTheSameThrottleAndMoveThePedal) {
  MenuController& menu = Open("Freeroam2");
  // The comparison below needs the keys to work through the on-screen pedals, so that both inputs
  // share one ramp.
  ASSERT_TRUE(engine->GetSystem<InputSystem>()->touchControlsOwnCar);
  std::vector<float> byKey, byFinger;
  Input().SetKey("up", true);
  // One sample a frame records the whole rise of the gas, not just its end value.
  for (int i = 0; i < 10; ++i) Frames(1), byKey.push_back(Car()->gasInput);
  EXPECT_TRUE(game::GasButton::pressed);
  EXPECT_NEAR(PivotAngleX(menu.gasButton->gasSpritePivot), 40, 0.5f) << "the pedal shows the key's press";
  Input().SetKey("up", false);
  // The gas must be back at 0 before the finger presses, or the second ramp would start higher and
  // the two lists would differ.
  Frames(10);
  EXPECT_FLOAT_EQ(Car()->gasInput, 0);
  EXPECT_NEAR(PivotAngleX(menu.gasButton->gasSpritePivot), 0, 0.5f);

  GameObject& gas = Widget("GasButton");
  ASSERT_FALSE(PressWidget(gas).has_value());
  for (int i = 0; i < 10; ++i) Frames(1), byFinger.push_back(Car()->gasInput);
  EXPECT_EQ(byKey, byFinger);
  EXPECT_FLOAT_EQ(byKey.back(), 1);
  // The finger holds the pedal whatever the keys do.
  Input().SetKey("up", true);
  Frames(1);
  Input().SetKey("up", false);
  // Enough frames for a drop to show if the key's release had let go of the pedal.
  Frames(3);
  EXPECT_FLOAT_EQ(Car()->gasInput, 1);
  ReleaseWidget(gas);
  Frames(10);
  EXPECT_FLOAT_EQ(Car()->gasInput, 0);
}

TEST_F(DrivingControls, AnalogTriggersPushThePedalsPartWay) {
  Open("Freeroam2");
  Input().SetAxis("Vertical", 0.4f);  // a gamepad's right trigger part way
  Frames(20);
  EXPECT_FLOAT_EQ(Car()->gasInput, 0.4f);
  // One axis serves both pedals: the negative half is the brake, by its size, so -0.6 brakes with
  // 0.6.
  Input().SetAxis("Vertical", -0.6f);
  Frames(7);  // the released gas falls in 1/10 s
  EXPECT_FLOAT_EQ(Car()->gasInput, 0);
  EXPECT_FLOAT_EQ(Car()->brakeInput, 0.6f);
  Input().ClearAxis("Vertical");
  Frames(2);
  EXPECT_FLOAT_EQ(Car()->brakeInput, 0);
}

TEST_F(DrivingControls, HandbrakeDriftsUnlessExtremeAndNitroLightsNeedTankAndGas) {
  MenuController& menu = Open("Freeroam2");
  Input().SetKey("space", true);
  Frames(8);  // the lever's turn takes 0.1 s
  EXPECT_EQ(Car()->handbrakeInput, 1);
  EXPECT_TRUE(M::driftMode);
  EXPECT_NEAR(menu.handBrakeButton->handBrakeSpritePivot->localEulerAngles().z, 330, 0.5f);
  Input().SetKey("space", false);
  Frames(1);
  EXPECT_EQ(Car()->handbrakeInput, 0);
  EXPECT_FALSE(M::driftMode) << "let go while not drifting";

  // Nitro with little gas: the boost, no lights.
  Input().SetKey("left shift", true);
  Frames(1);
  EXPECT_TRUE(game::NOSButton::pressed);
  EXPECT_TRUE(State<bool>("NOSButton.pressed"));
  // The boost is applied even without gas; only the lights depend on it. At rest boostInput is 1,
  // as checked after the release.
  EXPECT_FLOAT_EQ(Car()->boostInput, game::NOSButton::extraNos + 1.51f);
  EXPECT_FALSE(M::boosting);
  Input().SetKey("left shift", false);
  Frames(1);
  EXPECT_FLOAT_EQ(Car()->boostInput, 1);
  // With the gas down and a full tank the lights show.
  Input().SetKey("up", true);
  // The gas needs about ten frames to reach full, and the lights would stay off if nitro were
  // pressed before that.
  Frames(12);
  Input().SetKey("left shift", true);
  Frames(1);
  EXPECT_TRUE(M::boosting);
  Input().SetKey("left shift", false);
  Input().SetKey("up", false);
  Frames(1);
  EXPECT_FALSE(M::boosting);
}

// ---- Assists, gears, schemes ---------------------------------------------------------------------

TEST_F(DrivingControls, DriftGripKeepsDriftModeWithTheExtremeMode) {
  MenuController& menu = Open("Freeroam2");
  // Both starting values matter: a button that merely flipped driftMode would turn it off when it
  // was already on. It has to follow the extreme mode instead.
  for (bool driftBefore : {false, true}) {
    M::driftExtremeMode = false;
    M::driftMode = driftBefore;  // e.g. the handbrake held
    CallMenu("DriftGripButton");
    EXPECT_TRUE(M::driftExtremeMode);
    EXPECT_TRUE(M::driftMode) << driftBefore;
    EXPECT_TRUE(Car()->DriftMode());
    EXPECT_TRUE(Shown(menu.driftIcon));
    EXPECT_FALSE(Shown(menu.gripIcon));
    CallMenu("DriftGripButton");
    EXPECT_FALSE(M::driftExtremeMode);
    EXPECT_FALSE(M::driftMode);
    EXPECT_TRUE(Shown(menu.gripIcon));
  }
}

TEST_F(DrivingControls, EspAndTractionControlSwitchTogetherAbsAlone) {
  MenuController& menu = Open("Freeroam2");
  // The starting values are read, not assumed, so the case holds whatever the car is set up with.
  const bool abs = Car()->useABS, esp = Car()->useESP;
  Click("AbsButton");
  EXPECT_EQ(Car()->useABS, !abs);
  EXPECT_EQ(Shown(menu.absOnIcon), !abs);
  // TCS starts opposite to ESP. Flipping each on its own would keep them apart, so both ending at
  // !esp shows that TCS takes ESP's new value.
  Car()->useTCS = !esp;  // out of step: the button brings them together
  Click("EspButton");
  EXPECT_EQ(Car()->useESP, !esp);
  EXPECT_EQ(Car()->useTCS, !esp);
  EXPECT_EQ(State<bool>("MenuController.useESP"), !esp);
  Click("EspButton");
  EXPECT_EQ(Car()->useESP, esp);
  EXPECT_EQ(Car()->useTCS, esp);
}

TEST_F(DrivingControls, ManualGearsGoUpFromReverseToFirstAndDownFromFirstToReverse) {
  Open("Freeroam2");
  CallMenu("PauseGame");
  Click("ManualChoice");
  EXPECT_EQ(store.GetInt("CurrentGearShiftingType"), 1);
  Click("ResumeButton");
  EXPECT_FALSE(Car()->automaticGear);
  EXPECT_TRUE(Shown("GearButtons"));
  // A shift takes gearShiftDelay to complete, so the gear is read, and the next shift asked for,
  // only after that plus a margin.
  auto settle = [&] { Seconds(Car()->gearShiftDelay + 0.2f); };
  // Gears count from 0 for first, with -1 for reverse and 1 for second.
  ASSERT_EQ(Car()->CurrentGear(), 0);
  Click("GearDownButton");
  settle();
  EXPECT_EQ(Car()->CurrentGear(), -1);
  Click("GearDownButton");
  settle();
  EXPECT_EQ(Car()->CurrentGear(), -1) << "no gear below reverse";
  Input().SetKey("e", true);  // the key, as a pad's right shoulder
  // Held for a single frame, so the key asks for one shift.
  Frames(1);
  Input().SetKey("e", false);
  settle();
  EXPECT_EQ(Car()->CurrentGear(), 0);
  Click("GearUpButton");
  settle();
  EXPECT_EQ(Car()->CurrentGear(), 1);
  EXPECT_EQ(State<int>("MenuController.gear"), 1);
  CallMenu("AutomaticShiftingButton");
  EXPECT_TRUE(Car()->automaticGear);
  EXPECT_FALSE(Shown("GearButtons"));
  EXPECT_EQ(store.GetInt("CurrentGearShiftingType"), 0);
}

TEST_F(DrivingControls, TheSchemeChoiceStoresAndShowsOnlyItsGroup) {
  MenuController& menu = Open("Freeroam2");
  struct Case {
    const char* choice;
    int stored;
    const char* shown;
  };
  // Arrows come last, so that the toggle checks after the loop describe that choice.
  for (Case c : {Case{"WheelChoice", 1, "SteeringWheelControls"}, Case{"TiltChoice", 2, "TiltControls"},
                 Case{"ArrowsChoice", 0, "ArrowControls"}}) {
    CallMenu("PauseGame");
    Click(c.choice);
    Click("ResumeButton");
    EXPECT_EQ(store.GetInt("CurrentControllerType"), c.stored);
    // All three groups are checked each time, so a group left showing from the previous choice is
    // caught as well.
    for (const char* group : {"ArrowControls", "SteeringWheelControls", "TiltControls"})
      EXPECT_EQ(Shown(group), std::string(group) == c.shown) << c.choice << " " << group;
    EXPECT_EQ(State<int>("MenuController.controllerType"), c.stored);
  }
  EXPECT_TRUE(menu.arrowsToggle->isOn());
  EXPECT_FALSE(menu.tiltToggle->isOn());
}

// ---- Views -----------------------------------------------------------------------------------------

TEST_F(DrivingControls, TheCameraCyclesAndTheFirstPersonViewsSitInsideTheCar) {
  MenuController& menu = Open("Freeroam2");
  GameObject* car = M::carObject.Get();
  ASSERT_NE(car, nullptr);
  // Tests the camera's position in the car's own space, so the car's place and heading do not
  // matter: within 1.2 to either side, 0.3 to 2 up and 3 along.
  auto inCar = [&] {
    Vec3 local = car->transform().InverseTransformPoint(M::chaseCamera->transform().position());
    return std::fabs(local.x) < 1.2f && local.y > 0.3f && local.y < 2 && std::fabs(local.z) < 3;
  };
  // The view starts at TPS; the fourth step shows that the cycle wraps round to Hood.
  for (const char* mode : {"Hood", "Inside", "TPS", "Hood"}) {
    CallMenu("ChangeCamera");
    Frames(2);
    EXPECT_EQ(menu.currentCameraMode, mode);
    // TPS follows from outside the car, so the box does not apply to it.
    if (menu.currentCameraMode != "TPS") {
      EXPECT_TRUE(inCar()) << mode << " camera off the driver's eye";
    }
  }
  EXPECT_EQ(State<std::string>("MenuController.currentCameraMode"), "Hood");
}

TEST_F(DrivingControls, TheCinematicViewNeedsAPositionAndUsesTheOnlyOne) {
  MenuController& menu = Open("Freeroam2");
  GameObject* parent = M::cinematicCameraPositionsParent.Get();
  ASSERT_NE(parent, nullptr);
  // None: the view stays.
  std::vector<GameObject*> shots;
  // The children are collected before any is detached, since detaching changes the count and the
  // indexes. Detached objects stay alive, so the pointers can be used to put one back.
  for (int k = 0; k < parent->transform().childCount(); ++k)
    shots.push_back(&parent->transform().GetChild(k)->gameObject());
  for (GameObject* s : shots) s->transform().SetParent(nullptr);
  CallMenu("UseCinematicCamera");
  EXPECT_EQ(menu.currentCameraMode, "TPS");
  EXPECT_FALSE(menu.usingCinematicCamera);
  // One: that one, also after a change of position.
  shots[0]->transform().SetParent(&parent->transform());
  CallMenu("UseCinematicCamera");
  EXPECT_EQ(menu.currentCameraMode, "Cinematic");
  EXPECT_TRUE(menu.usingCinematicCamera);
  EXPECT_EQ(M::chaseCamera->transform().parent(), &shots[0]->transform());
  // With a single position there is no other to move to, so the change must settle on the same one
  // and still run its fade.
  CallMenu("ChangeCinematicCameraPosition");
  EXPECT_TRUE(Shown(menu.cinematicFade));
  // Long enough for the fade to finish; it still shows one frame after the call.
  Frames(70);
  EXPECT_EQ(M::chaseCamera->transform().parent(), &shots[0]->transform());
  EXPECT_FALSE(Shown(menu.cinematicFade)) << "the fade hides once the camera has moved";
  CallMenu("UseTPSCamera");
  EXPECT_FALSE(menu.usingCinematicCamera);
}

}  // namespace
}  // namespace cw::content
