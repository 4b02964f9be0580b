/*
 * Checks the angle and vector arithmetic behind the orbit cameras through plain function calls,
 * with no engine, scene or frame involved. The angle tests pin down where an answer changes: just
 * past a full turn, exactly on it, and around 180 degrees. The vector tests check direction and
 * length separately, then the inputs for which a turn between two directions is undefined.
 */
#include "game/cameras/orbit_math.h"

#include <gtest/gtest.h>

#include "game/cameras/ariel_cam.h"
#include "game/cameras/camera_rotate.h"
#include "game/cameras/camera_view_gamep_lay.h"
#include "game/cameras/cfm_mouse_orbit.h"
#include "game/cameras/orbit_movement.h"

namespace cw::game {
namespace {

struct ClampCase {
  float angle, min, max, expected;
};

TEST(ClampAngle, WrapsOnceThenClamps) {
  const ClampCase cases[] = {
      {30, -20, 80, 30},                              // inside
      {-30, -20, 80, -20},                            // below the limit
      {95, -20, 80, 80},                              // above the limit
      {-370, -20, 80, -10},                           // one wrap up brings it inside
      {370, -20, 80, 10},                             // one wrap down brings it inside
      {-400, -80, 80, -40}, {-800, -360, 360, -360},  // a single wrap only: -440 is left, and clamped
      {360, -20, 80, 80},                             // exactly 360 is not wrapped
      {-360, -20, 80, -20},                           // nor exactly -360
      {350, -20, 80, 80},                             // a read-back 350 is not taken as -10
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(ClampAngle(c.angle, c.min, c.max), c.expected)
        << c.angle << " in [" << c.min << ", " << c.max << "]";
  }
}

TEST(SignedAngle, ReadBackAnglesBecomeSigned) {
  EXPECT_FLOAT_EQ(SignedAngle(350), -10);
  EXPECT_FLOAT_EQ(SignedAngle(10), 10);
  EXPECT_FLOAT_EQ(SignedAngle(180), 180);
  // The float nearest 359.9 is off by up to about 1.5e-5, which is large beside a result of -0.1,
  // so a fixed tolerance is used here.
  EXPECT_NEAR(SignedAngle(359.9f), -0.1f, 1e-4f);
}

TEST(ArielCamAngle, OneStepIntoTheCircle) {
  EXPECT_FLOAT_EQ(ArielCam::WrapAngle(361), 1);
  EXPECT_FLOAT_EQ(ArielCam::WrapAngle(-1), 359);
  EXPECT_FLOAT_EQ(ArielCam::WrapAngle(360), 360);
  EXPECT_FLOAT_EQ(ArielCam::WrapAngle(0), 0);
  EXPECT_FLOAT_EQ(ArielCam::WrapAngle(200), 200);
}

// The ends are at right angles with lengths 10 and 20, so halfway is 45 degrees from both and 15
// long. A straight lerp would give (5, 0, 10), about 11.2 long.
TEST(SlerpVector, TurnsTheDirectionAndLerpsTheLength) {
  Vec3 a{10, 0, 0}, b{0, 0, 20};
  Vec3 half = SlerpVector(a, b, 0.5f);
  EXPECT_NEAR(half.Length(), 15, 1e-4f);
  EXPECT_NEAR(Angle(half, a), 45, 1e-3f);
  EXPECT_NEAR(Angle(half, b), 45, 1e-3f);
  EXPECT_NEAR(half.y, 0, 1e-5f);
  EXPECT_EQ(SlerpVector(a, b, 0), a);
  Vec3 end = SlerpVector(a, b, 1);
  EXPECT_NEAR(Distance(end, b), 0, 1e-4f);
  EXPECT_NEAR(Distance(SlerpVector(a, b, 3), b), 0, 1e-4f);  // t is clamped
}

// Opposite directions share no unique plane to turn in, so the length and the 90 degrees are
// checked but not the side taken. A zero vector has no direction, and the expected result is the
// plain lerp.
TEST(SlerpVector, DegenerateInputsStayFinite) {
  Vec3 opposite = SlerpVector({1, 0, 0}, {-1, 0, 0}, 0.5f);
  EXPECT_NEAR(opposite.Length(), 1, 1e-4f);
  EXPECT_NEAR(Angle(opposite, {1, 0, 0}), 90, 1e-2f);
  EXPECT_EQ(SlerpVector({}, {0, 0, 4}, 0.5f), (Vec3{0, 0, 2}));
  Vec3 same = SlerpVector({0, 3, 0}, {0, 5, 0}, 0.5f);
  EXPECT_NEAR(Distance(same, {0, 4, 0}), 0, 1e-4f);
}

}  // namespace
}  // namespace cw::game
