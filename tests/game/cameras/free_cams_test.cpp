// The button-free mouse orbit and the free-flying camera.
#include "camera_fixture.h"
#include "game/cameras/camera_flyby.h"
#include "game/cameras/cfm_mouse_orbit.h"

namespace cw::game {
namespace {

using testing::AngleNear;
using testing::VecNear;

class FreeCamTest : public testing::CameraFixture {};

TEST_F(FreeCamTest, MouseOrbitEasesToItsGoalWithoutAButton) {
  CFMMouseOrbit* orbit = nullptr;
  LoadScene([&](Scene& s) {
    Transform* target = &Make(s, "Car", {0, 1, 0})->transform();
    // The camera starts 10 m behind the target, and that distance is kept. The orbit centre is the
    // target plus the offset, at height 1 + 0.5 = 1.5.
    orbit = Make(s, "OrbitCamera", {0, 1, -10}, {0, 0, 0})->AddComponent<CFMMouseOrbit>();
    orbit->target = target;
    orbit->targetOffset = {0, 0.5f, 0};
  });
  input->SetAxis("Mouse X", 1);
  Step();
  input->ClearAxis("Mouse X");
  // x() is the goal, which jumps to 5 at once; the camera itself needs the many frames below to
  // ease there. The axis was cleared after one frame so that the goal stays at 5.
  EXPECT_FLOAT_EQ(orbit->x(), 5);  // 1 × 250 × 0.02
  Step(600);
  Quat goal = Quat::Euler(0, 5, 0);
  EXPECT_TRUE(VecNear(orbit->transform().position(), Vec3{0, 1.5f, 0} + goal * Vec3{0, 0, -10}, 1e-2f));
  EXPECT_TRUE(AngleNear(orbit->transform().eulerAngles().y, 5, 1e-2f));

  input->SetAxis("Mouse Y", -10);  // down: the goal pitch rises to its limit
  Step(10);
  EXPECT_FLOAT_EQ(orbit->y(), 80);
}

TEST_F(FreeCamTest, MouseOrbitMovesTheWayOfASphericalInterpolation) {
  CFMMouseOrbit* orbit = nullptr;
  LoadScene([&](Scene& s) {
    Transform* target = &Make(s, "Car")->transform();
    // The goal comes from the camera's own yaw of 90 rather than from its position, so it lies at
    // (-10, 0, 0) while the camera is still at (0, 0, -10).
    orbit = Make(s, "OrbitCamera", {0, 0, -10}, {0, 90, 0})->AddComponent<CFMMouseOrbit>();
    orbit->target = target;
  });
  // The goal is a quarter turn away; one frame covers 2 × 0.02 of it in angle, keeping the length.
  Step();
  Vec3 p = orbit->transform().position();
  // A straight-line blend would cut the corner: 4 % of the way gives a length of about 9.61 and an
  // angle of about 2.4 degrees. Along the arc the length stays 10 and the angle is 3.6.
  EXPECT_NEAR(p.Length(), 10, 1e-3f);
  EXPECT_NEAR(Angle(p, {0, 0, -10}), 90 * 0.04f, 1e-2f);
}

TEST_F(FreeCamTest, FlybyLooksWithTheMouseAndClampsItsPitch) {
  Camera_Flyby* fly = nullptr;
  LoadScene([&](Scene& s) { fly = Make(s, "FlyCamera", {}, {0, 90, 0})->AddComponent<Camera_Flyby>(); });
  Step();
  EXPECT_TRUE(VecNear(fly->transform().forward(), {1, 0, 0}));  // flies on from where it was put
  input->SetAxis("Mouse Y", 1);                                 // up: 400 × 0.02 = 8 degrees a frame
  Step();
  EXPECT_FLOAT_EQ(fly->pitch(), 8);
  EXPECT_GT(fly->transform().forward().y, 0.1f);
  // Twenty more frames at 8 degrees would reach 168; the pitch stops at 90, straight up.
  Step(20);
  EXPECT_FLOAT_EQ(fly->pitch(), 90);
  input->SetAxis("Mouse Y", 0);
  input->SetAxis("Mouse X", -0.5f);
  Step();
  // The yaw started at 90 from the placed rotation: 90 - 0.5 × 400 × 0.02 = 86.
  EXPECT_FLOAT_EQ(fly->yaw(), 86);
}

TEST_F(FreeCamTest, FlybySpeedsUpWithShiftAndSlowsWithControl) {
  struct Case {
    const char* key;
    float metresPerFrame;
  } cases[] = {{nullptr, 2}, {"left shift", 8}, {"right shift", 8}, {"left ctrl", 0.5f}, {"right ctrl", 0.5f}};
  for (const Case& c : cases) {
    Camera_Flyby* fly = nullptr;
    LoadScene([&](Scene& s) { fly = Make(s, "FlyCamera")->AddComponent<Camera_Flyby>(); });
    Step();
    if (c.key) input->SetKey(c.key, true);
    input->SetKey("w", true);
    input->SetKey("d", true);
    Step();
    // Each key moves its full distance, so a diagonal is not shortened: without a modifier it is 2
    // m on both axes, about 2.83 m in all. Shift makes that four times as much, control a quarter.
    EXPECT_TRUE(VecNear(fly->transform().position(), {c.metresPerFrame, 0, c.metresPerFrame}))
        << (c.key ? c.key : "no key");
    // The input system outlives the scene of one case. A key left down would move the next camera
    // in its first frame and spoil the expected position.
    input->SetKey("w", false);
    input->SetKey("d", false);
    if (c.key) input->SetKey(c.key, false);
  }
}

TEST_F(FreeCamTest, FlybyClimbsWithEAndSinksWithQ) {
  Camera_Flyby* fly = nullptr;
  LoadScene([&](Scene& s) { fly = Make(s, "FlyCamera")->AddComponent<Camera_Flyby>(); });
  input->SetKey("e", true);
  Step(3);
  // Three frames of 2 m each; a single frame with q then takes 2 m off again, leaving 4.
  EXPECT_TRUE(VecNear(fly->transform().position(), {0, 6, 0}));
  input->SetKey("e", false);
  input->SetKey("q", true);
  Step();
  EXPECT_TRUE(VecNear(fly->transform().position(), {0, 4, 0}));
}

TEST_F(FreeCamTest, FlybyHoldsTheCursorWhileItRuns) {
  Camera_Flyby* fly = nullptr;
  LoadScene([&](Scene& s) { fly = Make(s, "FlyCamera")->AddComponent<Camera_Flyby>(); });
  // Loading the scene does not lock the cursor yet; the first frame does.
  EXPECT_FALSE(input->cursorLocked);
  Step();
  EXPECT_TRUE(input->cursorLocked);
  fly->gameObject().SetActive(false);
  EXPECT_FALSE(input->cursorLocked);
  fly->gameObject().SetActive(true);
  // Unlike at the start, switching the object on again locks the cursor at once, with no frame in
  // between.
  EXPECT_TRUE(input->cursorLocked);
}

}  // namespace
}  // namespace cw::game
