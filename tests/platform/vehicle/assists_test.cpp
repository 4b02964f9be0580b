// Driving assists and drift detection as plain functions.
#include <gtest/gtest.h>

#include "platform/vehicle/drift_detector.h"
#include "platform/vehicle/handling_helpers.h"
#include "platform/vehicle/slip_limiter.h"
#include "platform/vehicle/stability_control.h"
#include "platform/vehicle/turbo.h"

namespace cw {
namespace {

// Feeds hand-picked numbers straight to the driving assists, with no scene or physics. The
// stability, steering, traction and slip angle functions keep no state, so one call is one check.
// The slip limiter, turbo and drift detector build up state over repeated Update calls with a time
// step, so those tests loop for a chosen time and use a new object wherever earlier state would
// spoil the result.
TEST(SlipLimiter, BacksOffPastTheLimitAndRecoversBelowIt) {
  SlipLimiter abs;
  EXPECT_FLOAT_EQ(abs.Update(0.1f, 0.4f, 0.02f), 1.0f);
  float share = abs.Update(1.0f, 0.4f, 0.02f);
  EXPECT_LT(share, 0.2f);
  float before = share;
  EXPECT_GT(abs.Update(0.2f, 0.4f, 0.02f), before);
  for (int i = 0; i < 50; ++i) abs.Update(0.2f, 0.4f, 0.02f);
  EXPECT_FLOAT_EQ(abs.share(), 1.0f);
}

TEST(StabilityControl, BrakesTheOuterFrontInOversteerAndTheInnerRearInUndersteer) {
  StabilityInputs in;
  in.forwardSpeed = 20;
  in.steerAngle = 5;  // gentle right
  in.brakeTorque = 6000;
  // The turn rate the steering asks for at this speed, about 0.67 rad/s. The cases below are set
  // relative to it.
  float wanted = 20 * std::tan(5 * kDeg2Rad) / 2.6f;

  in.yawRate = wanted + 0.6f;  // turning right too hard
  auto over = StabilityControl(in);
  EXPECT_GT(over.brakeTorque[0], 0);  // front left is outside a right turn
  // Indices run front left, front right, rear left, rear right. A zero sum shows that the other
  // three wheels stay unbraked.
  EXPECT_EQ(over.brakeTorque[1] + over.brakeTorque[2] + over.brakeTorque[3], 0);
  EXPECT_LT(over.gasShare, 1);

  // About 0.13 rad/s, far less turn than asked for.
  in.yawRate = wanted * 0.2f;  // ploughing on
  auto under = StabilityControl(in);
  EXPECT_GT(under.brakeTorque[3], 0);  // rear right is inside
  EXPECT_EQ(under.brakeTorque[0] + under.brakeTorque[1] + under.brakeTorque[2], 0);

  // Positive yaw is to the right, so a negative rate swaps the outer side: now the right front
  // must brake although the steering still points right.
  in.yawRate = -0.8f;  // spinning left against right steering
  auto spin = StabilityControl(in);
  EXPECT_GT(spin.brakeTorque[1], 0);  // front right is outside the spin
}

TEST(StabilityControl, LeavesATidyCornerAndSlowCarsAlone) {
  StabilityInputs in;
  in.forwardSpeed = 15;
  in.steerAngle = 3;
  in.brakeTorque = 6000;
  // Exactly the rate the steering asks for, about 0.30 rad/s, so there is no error to correct.
  in.yawRate = 15 * std::tan(3 * kDeg2Rad) / 2.6f;
  auto tidy = StabilityControl(in);
  EXPECT_EQ(tidy.gasShare, 1);
  for (float t : tidy.brakeTorque) EXPECT_EQ(t, 0);
  // A yaw rate of 3 is far from what 3 degrees of steering asks for, yet at this low speed the
  // control must stay out.
  in.forwardSpeed = 2;
  in.yawRate = 3;
  EXPECT_EQ(StabilityControl(in).gasShare, 1);
}

TEST(SteerHelper, TurnsVelocityWithTheHeadingByItsStrength) {
  Vec3 v{0, 0, 20};
  Vec3 half = SteerHelperVelocity(v, 4, 0.5f);
  // The heading changed by 4 degrees and the strength is 0.5, so the velocity turns by 2 degrees,
  // and the next check shows its length is kept.
  EXPECT_NEAR(std::atan2(half.x, half.z) * kRad2Deg, 2, 1e-3);
  EXPECT_NEAR(half.Length(), 20, 1e-4);
  EXPECT_EQ(SteerHelperVelocity(v, 4, 0), v);
  EXPECT_EQ(SteerHelperVelocity(v, 45, 1), v);  // a spin or teleport, not steering
}

TEST(TractionHelper, SoftensTheNoseOnlyInASlide) {
  EXPECT_FLOAT_EQ(TractionHelperFrontGrip(2, 1), 1);
  // The slide angle comes first, then the strength; at strength 0 even a 30 degree slide keeps
  // full front grip.
  EXPECT_LT(TractionHelperFrontGrip(30, 1), 0.7f);
  EXPECT_FLOAT_EQ(TractionHelperFrontGrip(30, 0), 1);
}

TEST(Turbo, SpoolsWithGasAndRevsAndDumpsOffGas) {
  Turbo turbo;
  // Only 0.2 s of full gas, so the pressure is still on its way up; the 2 s further down fill it.
  for (int i = 0; i < 10; ++i) turbo.Update(1, 0.8f, 0.02f);
  float early = turbo.pressure();
  EXPECT_GT(early, 0);
  EXPECT_LT(early, 1);
  for (int i = 0; i < 100; ++i) turbo.Update(1, 0.8f, 0.02f);
  EXPECT_FLOAT_EQ(turbo.pressure(), 1);
  // At full pressure the gain adds in full: 1 + 0.5 * 1.
  EXPECT_FLOAT_EQ(turbo.TorqueMultiplier(0.5f), 1.5f);
  for (int i = 0; i < 20; ++i) turbo.Update(0, 0.8f, 0.02f);
  EXPECT_FLOAT_EQ(turbo.pressure(), 0);
  Turbo lowRevs;
  for (int i = 0; i < 100; ++i) lowRevs.Update(1, 0.1f, 0.02f);
  EXPECT_FLOAT_EQ(lowRevs.pressure(), 0);
}

// One steady driving state and whether holding it should count as a drift.
struct DriftCase {
  const char* name;
  float speedKmh;
  float angle;
  bool grounded;
  bool drifts;
};

TEST(DriftDetector, NeedsSpeedAngleAndGroundForAMoment) {
  // Each row expected to fail misses a different condition: too small an angle, too little speed,
  // no ground contact, or an angle so large that the car is rolling backwards.
  const DriftCase cases[] = {
      {"handbrake turn at 60", 60, 35, true, true}, {"brisk corner at 40", 40, 5, true, false},
      {"slow slide", 15, 40, true, false},          {"airborne", 80, 30, false, false},
      {"going backwards", 40, 170, true, false},
  };
  for (const auto& c : cases) {
    DriftDetector d;
    // 0.4 s in the same state, longer than the time needed to enter a drift.
    for (int i = 0; i < 20; ++i) d.Update(c.speedKmh, c.angle, c.grounded, 0.02f);
    EXPECT_EQ(d.drifting(), c.drifts) << c.name;
  }
}

TEST(DriftDetector, AHandbrakeTurnSlidesFromItsStartAndHoldsWhileTheHandbrakeIs) {
  // The sign of the second value does not matter, only its size, and a light pull of 0.2 is not
  // enough.
  EXPECT_TRUE(DriftDetector::HandbrakeTurn(1, -20));
  EXPECT_FALSE(DriftDetector::HandbrakeTurn(1, 3)) << "a handbrake stop in a straight line";
  EXPECT_FALSE(DriftDetector::HandbrakeTurn(0.2f, 20));
  DriftDetector d;
  // 0.15 s at just 2 degrees, an angle that would not count by itself; the last argument marks the
  // handbrake turn that lets it count.
  for (int i = 0; i < 9; ++i) d.Update(60, 2, true, 1.0f / 60, true);
  EXPECT_TRUE(d.drifting()) << "within the enter time, before any clear angle";
  for (int i = 0; i < 30; ++i) d.Update(55, 3, true, 1.0f / 60, true);
  EXPECT_TRUE(d.drifting());
  DriftDetector slow;
  // The handbrake does not lift the speed condition: 20 km/h is still too slow.
  for (int i = 0; i < 30; ++i) slow.Update(20, 2, true, 1.0f / 60, true);
  EXPECT_FALSE(slow.drifting());
}

TEST(DriftDetector, AShortWobbleNeitherStartsNorEndsADrift) {
  DriftDetector d;
  // 0.1 s is too short to start a drift, while the 0.16 s run below is enough.
  for (int i = 0; i < 5; ++i) d.Update(60, 35, true, 0.02f);
  d.Update(60, 2, true, 0.02f);  // wobble before it counts
  EXPECT_FALSE(d.drifting());
  for (int i = 0; i < 8; ++i) d.Update(60, 35, true, 0.02f);
  EXPECT_TRUE(d.drifting());
  for (int i = 0; i < 5; ++i) d.Update(60, 3, true, 0.02f);
  EXPECT_TRUE(d.drifting());  // still within the grace
  // Together with the five steps before, 0.4 s at a small angle, which outlasts the grace time.
  for (int i = 0; i < 15; ++i) d.Update(60, 3, true, 0.02f);
  EXPECT_FALSE(d.drifting());
}

TEST(SlipAngle, MeasuresTheSlideEitherWay) {
  EXPECT_NEAR(SlipAngle(0, 10), 0, 1e-5);
  EXPECT_NEAR(SlipAngle(10, 10), 45, 1e-4);
  // Sliding left or right gives the same positive angle, so callers get the size of the slide and
  // not its side.
  EXPECT_NEAR(SlipAngle(-10, 10), 45, 1e-4);
  EXPECT_NEAR(SlipAngle(0, -10), 180, 1e-4);
  EXPECT_EQ(SlipAngle(0, 0), 0);
}

}  // namespace
}  // namespace cw
