// From the garage's DRIVE screen into the open world and back, as a scripted run plays it: the
// distance driven is stored for the player and for the car.
#include "driving_fixture.h"
#include "platform/input/input_system.h"

namespace cw::content {
namespace {

class DrivingRoundTrip : public cw::testing::DrivingFixture {};

TEST_F(DrivingRoundTrip, FromTheGarageToFreeroamAndBackStoresTheDistances) {
  OpenGarage();
  Call("DriveButton");
  Click("FreeRoamButton");
  Seconds(1.5f);
  ASSERT_EQ(engine->activeSceneName(), "Freeroam2");
  game::MenuController& menu = Menu();
  EXPECT_EQ(State<bool>("MenuController.paused"), false);
  EXPECT_FALSE(Shown("RenderTexturePanel")) << "the still picture of the first frame is gone";
  EXPECT_EQ(Text("GearLabel"), "1");

  engine->GetSystem<InputSystem>()->SetAxis("Vertical", 1);  // the gas pedal, as a pad's trigger
  Seconds(5);
  engine->GetSystem<InputSystem>()->ClearAxis("Vertical");
  EXPECT_GT(std::stoi(Text("SpeedLabel")), 20);
  Click("PauseButton");
  const float driven = menu.driveKM;
  EXPECT_GT(driven, 0.03f);
  Click("GarageButton");
  Seconds(0.5f);
  Frames(5);
  ASSERT_EQ(engine->activeSceneName(), "MainGarage");
  EXPECT_EQ(engine->time().timeScale, 1);
  EXPECT_FLOAT_EQ(store.GetFloat("DriveKM"), driven);
  EXPECT_FLOAT_EQ(store.GetFloat("010TotalDrive"), driven);
  EXPECT_EQ(store.GetInt("Cutsceneactive"), 1);
}

}  // namespace
}  // namespace cw::content
