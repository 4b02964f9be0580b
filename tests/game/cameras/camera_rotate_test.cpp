// The mouse orbit with idle spin: its per-frame rates, the idle delay and the zoom.
#include "game/cameras/camera_rotate.h"

#include <vector>

#include "camera_fixture.h"

namespace cw::game {
namespace {

using testing::AngleNear;
using testing::VecNear;

class CameraRotateTest : public testing::CameraFixture {
 protected:
  CameraRotate* orbit = nullptr;

  // The switch is set while the scene is built, before any frame runs. A test may call Build
  // again; orbit then points at the newest camera.
  void Build(Vec3 position, Vec3 euler, float rotateOnOff = 1) {
    LoadScene([&](Scene& s) {
      orbit = Make(s, "OrbitCamera", position, euler)->AddComponent<CameraRotate>();
      orbit->rotateOnOff = rotateOnOff;
    });
  }
  Vec3 Target() const { return orbit->targetObject->position(); }
};

TEST_F(CameraRotateTest, MakesItsTargetInFrontOfTheCamera) {
  Build({0, 1, -5}, {0, 0, 0});
  GameObject* target = engine->activeScene()->Find("Cam Target");
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(orbit->targetObject.Get(), &target->transform());
  // Holds before any frame has run: a camera at z = -5 looking along +z has its target 5 m ahead,
  // at z = 0.
  EXPECT_TRUE(VecNear(Target(), {0, 1, 0}));
  Step(10);
  // Only one, though the first frame initialises again.
  EXPECT_EQ(engine->activeScene()->FindObjectsOfType<CameraRotate>().size(), 1u);
  int targets = 0;
  for (auto& root : engine->activeScene()->roots()) targets += root->name() == "Cam Target";
  EXPECT_EQ(targets, 1);
  EXPECT_TRUE(VecNear(orbit->transform().position(), {0, 1, -5}));
}

TEST_F(CameraRotateTest, IdleSpinStartsAfterFiftyFramesAndEasesIn) {
  Build({0, 0, -5}, {0, 0, 0});
  std::vector<float> xDeg;
  for (int frame = 1; frame <= 60; ++frame) {
    Step();
    xDeg.push_back(orbit->xDeg());
  }
  // Frame n is stored at index n - 1, so indices 0 to 49 are the idle delay and index 50 is the
  // first frame that turns.
  for (int frame = 1; frame <= 50; ++frame) EXPECT_FLOAT_EQ(xDeg[frame - 1], 0) << "frame " << frame;
  EXPECT_GT(xDeg[50], 0) << "frame 51";
  for (int frame = 52; frame <= 60; ++frame) {
    // Compares the last two increments, not the angles: the spin must gain speed each frame. For
    // frame 52 the earlier increment is that of frame 51, which started from 0.
    EXPECT_GT(xDeg[frame - 1] - xDeg[frame - 2], xDeg[frame - 2] - xDeg[frame - 3]) << "frame " << frame;
  }
  // First step: idleSmooth = 0.02 × 0.005, turned by xSpeed × 0.001.
  EXPECT_NEAR(xDeg[50], 200 * 0.001f * 0.0001f, 1e-7f);
  // The camera goes round the target, looking at it.
  Step(2000);
  EXPECT_GT(orbit->xDeg(), 10);
  // The spin moves the camera on a circle, so the 5 m it started with must survive the 2000
  // frames.
  EXPECT_NEAR(Distance(orbit->transform().position(), Target()), 5, 1e-3f);
  EXPECT_TRUE(VecNear(orbit->transform().forward(), (Target() - orbit->transform().position()).Normalized(), 1e-2f));
}

TEST_F(CameraRotateTest, NoIdleSpinWhenSwitchedOff) {
  // Zero and a negative value both count as off. 300 frames is six times the idle delay, so a spin
  // would have shown.
  for (float off : {0.0f, -1.0f}) {
    Build({0, 0, -5}, {0, 0, 0}, off);
    Step(300);
    EXPECT_FLOAT_EQ(orbit->xDeg(), 0);
  }
}

TEST_F(CameraRotateTest, LeftButtonTurnsAtFixedRatesAndRestartsTheIdleDelay) {
  Build({0, 0, -5}, {0, 0, 0});
  // 80 frames go past the 50-frame delay, so the spin is already running and the press has
  // something to reset.
  Step(80);
  ASSERT_GT(orbit->idleSmooth(), 0);
  float x0 = orbit->xDeg();
  input->SetMouseButton(0, true);
  input->SetAxis("Mouse X", 1);
  input->SetAxis("Mouse Y", 1);
  Step();
  EXPECT_FLOAT_EQ(orbit->xDeg(), x0 + 4);  // 1 × 200 × 0.02
  // Moving the mouse up lowers yDeg, so the same input that adds 4 to the yaw takes 4 from the
  // pitch.
  EXPECT_FLOAT_EQ(orbit->yDeg(), -4);
  EXPECT_FLOAT_EQ(orbit->idleSmooth(), 0);
  // Thirty more frames at -4 would reach -124; the pitch has to stop at -80 instead.
  Step(30);
  EXPECT_FLOAT_EQ(orbit->yDeg(), -80);  // held at the limit
  input->ClearAxis("Mouse X");
  input->ClearAxis("Mouse Y");
  input->SetMouseButton(0, false);
  float held = orbit->xDeg();
  // Exactly the length of the delay: the angle may not move in these 50 frames but must move in
  // the next one.
  Step(50);
  EXPECT_FLOAT_EQ(orbit->xDeg(), held);  // the idle delay starts over
  Step(1);
  EXPECT_GT(orbit->xDeg(), held);
}

TEST_F(CameraRotateTest, ACameraPlacedLookingLeftAndUpStaysWhereItWasPut) {
  Vec3 euler{-15, -30, 0};
  Build({0, 0, 0}, euler);
  Vec3 target = Target();
  // Fewer frames than the idle delay, so the spin cannot hide a jump. The angles are read back in
  // 0..360, hence 330 for the yaw of -30 and 345 for the pitch of -15.
  Step(40);
  EXPECT_TRUE(AngleNear(orbit->transform().eulerAngles().y, 330, 1e-2f));
  EXPECT_TRUE(AngleNear(orbit->transform().eulerAngles().x, 345, 1e-2f));
  EXPECT_TRUE(VecNear(orbit->transform().position(), {0, 0, 0}, 1e-3f));
  EXPECT_TRUE(VecNear(Target(), target));
}

TEST_F(CameraRotateTest, WheelZoomIsProportionalToTheDistanceAndClamped) {
  // The idle spin is switched off, leaving the wheel as the one thing that moves the camera.
  Build({0, 0, -5}, {0, 0, 0}, 0);
  input->AddScroll(10);  // "Mouse ScrollWheel" 1: 0.02 × 40 × 5 = 4 m in
  Step();
  EXPECT_FLOAT_EQ(orbit->desiredDistance(), 1);
  // The wheel changes the desired distance at once and the current one follows: 5 + 0.1 × (1 - 5)
  // = 4.6.
  EXPECT_FLOAT_EQ(orbit->currentDistance(), 4.6f);  // a tenth of the way per frame
  input->AddScroll(100);
  Step();
  // A scroll of 100 asks for a step of 0.02 × 40 × 10 = 8 times the distance, which would end
  // behind the target without the lower clamp.
  EXPECT_FLOAT_EQ(orbit->desiredDistance(), orbit->minDistance);
  input->AddScroll(-1000);
  Step();
  EXPECT_FLOAT_EQ(orbit->desiredDistance(), orbit->maxDistance);
  Step(300);
  EXPECT_NEAR(Distance(orbit->transform().position(), Target()), 20, 1e-2f);
}

TEST_F(CameraRotateTest, MiddleButtonWithAltAndControlZooms) {
  Build({0, 0, -5}, {0, 0, 0});
  input->SetMouseButton(2, true);
  input->SetKey("left alt", true);
  input->SetKey("left ctrl", true);
  input->SetAxis("Mouse Y", 2);
  Step();
  EXPECT_FLOAT_EQ(orbit->desiredDistance(), 4);  // 5 - 0.02 × 0.125 × 40 × 2 × 5
  // Without both keys it is an idle frame.
  input->SetKey("left alt", false);
  // The middle button, control and the mouse movement are still on; letting go of alt alone must
  // stop the zoom.
  Step();
  EXPECT_FLOAT_EQ(orbit->desiredDistance(), 4);
}

}  // namespace
}  // namespace cw::game
