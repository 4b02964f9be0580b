// Keyframed curves: Hermite between keys, held at the ends.
#include "platform/core/curve.h"

#include <gtest/gtest.h>

namespace cw {
namespace {

TEST(KeyframeCurveTest, EvaluatesHermiteBetweenKeysAndHoldsTheEnds) {
  // Flat tangents: an ease in and out, 0.5 in the middle.
  const KeyframeCurve flat({{0, 0, 0, 0}, {2, 10, 0, 0}});
  // Tangents equal to the slope: a straight line.
  const KeyframeCurve straight({{0, 0, 5, 5}, {2, 10, 5, 5}});
  // Steep out of the first key: above the line early on.
  const KeyframeCurve steep({{0, 0, 0, 20}, {2, 10, 0, 0}});
  struct Case {
    const KeyframeCurve* curve;
    float t;
    float value;
  };
  const Case cases[] = {
      {&flat, -5, 0}, {&flat, 0, 0},           {&flat, 0.5f, 1.5625f},  {&flat, 1, 5},           {&flat, 2, 10},
      {&flat, 9, 10}, {&straight, 0.5f, 2.5f}, {&straight, 1.5f, 7.5f}, {&steep, 0.5f, 7.1875f},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.curve->Evaluate(c.t), c.value, 1e-4f) << "t = " << c.t;
}

TEST(KeyframeCurveTest, EmptyAndSingleKeyCurves) {
  EXPECT_EQ(KeyframeCurve().Evaluate(3), 0);
  const KeyframeCurve one({{4, 7, 1, 1}});
  EXPECT_EQ(one.Evaluate(-100), 7);
  EXPECT_EQ(one.Evaluate(100), 7);
}

TEST(KeyframeCurveTest, KeysSortByTimeAndReplaceAtTheSameTime) {
  KeyframeCurve c;
  c.AddKey({3, 30});
  c.AddKey({1, 10});
  c.AddKey({2, 20});
  c.AddKey({2, 25});
  ASSERT_EQ(c.keys().size(), 3u);
  EXPECT_EQ(c.keys()[1].value, 25);
  EXPECT_EQ(c.Evaluate(2), 25);
}

TEST(KeyframeCurveTest, SmoothTangentsPassThroughKeysAndStayWithinTheirRangeOnARise) {
  KeyframeCurve c({{1000, 90}, {2500, 110}, {4000, 120}, {5500, 100}});
  c.SmoothTangents();
  EXPECT_FLOAT_EQ(c.keys()[1].outTangent, (120.0f - 90.0f) / 3000.0f);
  EXPECT_EQ(c.keys().front().inTangent, 0);
  for (float rpm = 1000; rpm <= 5500; rpm += 250) {
    EXPECT_GE(c.Evaluate(rpm), 89.9f);
    EXPECT_LE(c.Evaluate(rpm), 122.0f);
  }
  EXPECT_FLOAT_EQ(c.Evaluate(4000), 120);
}

}  // namespace
}  // namespace cw
