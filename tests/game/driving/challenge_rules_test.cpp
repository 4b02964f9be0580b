/*
 * Checks how the challenge timer is written out and how level numbers are clamped.
 */
#include "game/driving/challenge_rules.h"

#include <gtest/gtest.h>

namespace cw::game::challenge {
namespace {

TEST(ChallengeTimer, ShowsMinutesSecondsAndHundredthsNeverAHundredOrBelowZero) {
  struct Case {
    float seconds;
    const char* shown;
  };
  // Hundredths are cut, not rounded: 0.996 s shows 99, and 59.996 s stays at 00:59:99 instead of
  // carrying into the minute.
  const Case cases[] = {
      {61.5f, "01:01:50"},    {0.996f, "00:00:99"}, {59.996f, "00:59:99"},
      {-0.0067f, "00:00:00"}, {0, "00:00:00"},      {125.25f, "02:05:25"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatTime(c.seconds), c.shown) << c.seconds;
}

TEST(ChallengeLevels, AreClampedToTheAuthoredOnes) {
  EXPECT_EQ(ClampedLevel(9), kHighestLevel);
  EXPECT_EQ(ClampedLevel(-3), 0);
  EXPECT_EQ(ClampedLevel(2), 2);
}

}  // namespace
}  // namespace cw::game::challenge
