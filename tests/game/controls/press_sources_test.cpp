// Who holds a control: a finger, a device and the game press it apart, and only a change of the held state
// is reported, so a control applies a press once.
#include "game/controls/press_sources.h"

#include <gtest/gtest.h>

namespace cw::game {
namespace {

struct Step {
  bool pressing, byDevice;
  float level;
  bool changed, held;
  float pushed;  // level() after the step
};

TEST(PressSources, ReportsOnlyChangesOfTheHeldState) {
  const Step steps[] = {
      {true, true, 0.4f, true, true, 0.4f},   // a trigger pulled part way
      {true, true, 0.9f, false, true, 0.9f},  // pulled further: still held, pushes further
      {true, false, 1, false, true, 1},       // a finger joins: pushes fully
      {false, true, 0, false, true, 1},       // the trigger lets go: the finger still holds
      {false, false, 1, true, false, 0},      // the finger lets go
      {false, false, 1, false, false, 0},     // a second release changes nothing
      {true, true, 7, true, true, 1},         // a level past full is full
      {true, true, -2, false, true, 0},       // and below nothing is nothing
  };
  PressSources sources;
  for (size_t i = 0; i < std::size(steps); ++i) {
    const Step& s = steps[i];
    EXPECT_EQ(sources.Hold(s.pressing, s.byDevice, s.level), s.changed) << "step " << i;
    EXPECT_EQ(sources.held(), s.held) << "step " << i;
    EXPECT_FLOAT_EQ(sources.level(), s.pushed) << "step " << i;
  }
}

TEST(PressSources, TheGamesPressIsApartFromThePlayers) {
  PressSources sources;
  EXPECT_TRUE(sources.HoldForGame(true));
  EXPECT_FLOAT_EQ(sources.level(), 1);
  EXPECT_FALSE(sources.Hold(true, false)) << "a finger on a control the game holds changes nothing";
  EXPECT_FALSE(sources.Hold(false, false)) << "and letting go never releases the game's press";
  EXPECT_TRUE(sources.held());
  EXPECT_TRUE(sources.HoldForGame(false));
  EXPECT_FALSE(sources.held());
}

}  // namespace
}  // namespace cw::game
