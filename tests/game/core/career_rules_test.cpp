// The career and economy rules: leagues, bets, level points, prices and the rewarded-video gate.
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "game/core/the_manager.h"

namespace cw::game {
namespace {

// TheManager keeps its state in statics that outlive a test, so each test starts by resetting them
// and choosing car 010. The car matters because the point multiplier and attraction are stored
// under keys that begin with its ID.
class CareerRules : public cw::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    TheManager::ResetAll();
    TheManager::currentCarID = "010";
    TheManager::currentCarLevel = 1;
  }
};

// The league depends on the number of cups alone, so no engine is needed. Several cases sit on
// both sides of a threshold, such as 1199 and 1200: reaching the threshold is enough. Negative
// counts are unranked.
TEST(League, IsTheHighestOneWhoseThresholdIsReached) {
  struct Case {
    int cup;
    std::string_view league;
  };
  const Case cases[] = {
      {-3, "UNRANKED"}, {0, "UNRANKED"},     {4, "UNRANKED"},     {5, "NOVICE"},        {49, "NOVICE"},
      {50, "ROOKIE"},   {200, "COMPETITOR"}, {500, "CHALLENGER"}, {1199, "CHALLENGER"}, {1200, "RACER"},
      {2000, "PRO"},    {3100, "SUPERIOR"},  {4500, "MASTER"},    {6000, "CHAMPION"},   {7899, "CHAMPION"},
      {7900, "LEGEND"}, {100000, "LEGEND"},
  };
  for (const Case& c : cases) EXPECT_EQ(TheManager::currentLeague(c.cup), c.league) << "cups " << c.cup;
}

TEST_F(CareerRules, CashBetFollowsTheStoredEventLevel) {
  struct Case {
    int eventLevel;
    int bet;
  };
  // Levels outside 1 to 10 fall back to the lowest bet, as 0, 11 and -4 show.
  const Case cases[] = {{0, 100},  {1, 100},    {2, 200},  {3, 500}, {6, 2000},
                        {9, 6000}, {10, 10000}, {11, 100}, {-4, 100}};
  store.SetInt("Cup", 4500);  // the league is looked up but does not change the level
  for (const Case& c : cases) {
    store.SetInt("CurrentEventLevel", c.eventLevel);
    EXPECT_EQ(TheManager::desiredCashBet(*engine), c.bet) << "event level " << c.eventLevel;
  }
}

TEST_F(CareerRules, CupsAreReadUnderTheStoredPlayerName) {
  store.SetInt("Cup", 51);
  EXPECT_EQ(TheManager::currentCup(*engine), 51);
  // The stored name goes in front of the key, so the same call now reads "AnnCup" instead of
  // "Cup". The 51 cups under the bare key are untouched, but no longer seen.
  store.SetString("CurrentPlayerName", "Ann");
  store.SetInt("AnnCup", 7);
  EXPECT_EQ(TheManager::currentCup(*engine), 7);
}

TEST_F(CareerRules, LevelPointsAreScaledByTheCarAndRoundedHalfToEven) {
  struct Case {
    float pointMultiplier;
    float attraction;
    float points;
    int added;
  };
  // Points are multiplied by multiplier * (1 + attraction / 100), then rounded. For the third case
  // that is 2 * 1.5 = 3, and 10 * 3 = 30. Ties go to the even number for losses as well: -2.5
  // becomes -2.
  const Case cases[] = {
      {1.25f, 0, 10, 12},  // 12.5 rounds down to even
      {1.35f, 0, 10, 14},  // 13.5 rounds up to even
      {2, 50, 10, 30},     // attraction 50 % on multiplier 2 gives 3
      {0, 0, 100, 0},      // a car without a stored multiplier earns nothing
      {1, 0, -2.5f, -2},
  };
  for (const Case& c : cases) {
    store.SetFloat("010CurrentCarPointMultiplier", c.pointMultiplier);
    store.SetFloat("010CurrentCarAttraction", c.attraction);
    // The total is set back to 1000 for each case, so one case's points don't leak into the next.
    store.SetInt("LevelPoint", 1000);
    TheManager::AddLevelPoints(*engine, c.points);
    EXPECT_EQ(store.GetInt("LevelPoint"), 1000 + c.added)
        << "multiplier " << c.pointMultiplier << ", attraction " << c.attraction << ", points " << c.points;
  }
}

TEST_F(CareerRules, LevelPointTotalsSaturateInsteadOfWrapping) {
  struct Case {
    int32_t stored;
    float points;
    int32_t total;
  };
  // The limit has to hold for the points as well as for the sum, since 1e12 alone doesn't fit an
  // int32. The last case guards precision: near 2^31 a float moves in steps of 128, so adding 40
  // in float could not give the exact total.
  const Case cases[] = {
      {INT32_MAX - 10, 100, INT32_MAX},
      {INT32_MAX, 1e12f, INT32_MAX},
      {INT32_MIN + 10, -100, INT32_MIN},
      {INT32_MAX - 100, 40, INT32_MAX - 60},
  };
  store.SetFloat("010CurrentCarPointMultiplier", 1);
  for (const Case& c : cases) {
    store.SetInt("LevelPoint", c.stored);
    TheManager::AddLevelPoints(*engine, c.points);
    EXPECT_EQ(store.GetInt("LevelPoint"), c.total) << c.stored << " + " << c.points;
  }
}

TEST_F(CareerRules, LevelPointMultiplierCombinesCarMultiplierAndAttraction) {
  store.SetFloat("010CurrentCarPointMultiplier", 2);
  store.SetFloat("010CurrentCarAttraction", 50);
  EXPECT_FLOAT_EQ(TheManager::currentLevelPointMultiplier(*engine), 3);
  // Nothing is stored for car 020, so its multiplier reads as 0 and so does the combined value.
  TheManager::currentCarID = "020";  // another car's values are its own
  EXPECT_FLOAT_EQ(TheManager::currentLevelPointMultiplier(*engine), 0);
}

TEST(Prices, PartPriceIsLevelSquaredTimesFourAndPaintPriceIsLinear) {
  struct Case {
    int carLevel;
    int base;
    int part;
    int paint;
  };
  // At level 3 with base 500, a part costs 3 * 3 * 500 * 4 = 18000 and paint 3 * 500 = 1500. In
  // the last case the products are 1.2e13 and 3e9, both above the int32 maximum of 2147483647.
  const Case cases[] = {
      {1, 500, 2000, 500},
      {2, 500, 8000, 1000},
      {3, 500, 18000, 1500},
      {3, 1000, 36000, 3000},
      {4, 50, 3200, 200},
      {0, 500, 0, 0},
      // held to the int32 range instead of wrapping
      {1000, 3000000, INT32_MAX, INT32_MAX},
  };
  for (const Case& c : cases) {
    TheManager::currentCarLevel = c.carLevel;
    EXPECT_EQ(TheManager::partPrice(c.base), c.part) << "level " << c.carLevel << ", base " << c.base;
    EXPECT_EQ(TheManager::paintPrice(c.base), c.paint) << "level " << c.carLevel << ", base " << c.base;
  }
}

TEST_F(CareerRules, RewardedVideosAreOfferedMoreThanHalfAnHourAfterTheLastOne) {
  LoadScene();
  // The comparison is strict: at time 0 exactly 1800 s have passed since -1800, which isn't
  // enough. A single frame of game time tips it over.
  TheManager::lastWatchedRewarded = -1800;
  EXPECT_FALSE(TheManager::shouldRewardedVideoEnabled(*engine)) << "no game time has passed yet";
  Frames(1);
  EXPECT_TRUE(TheManager::shouldRewardedVideoEnabled(*engine));

  float now = engine->time().time;
  TheManager::lastWatchedRewarded = now - 1800;
  EXPECT_FALSE(TheManager::shouldRewardedVideoEnabled(*engine));
  TheManager::lastWatchedRewarded = now - 1800.5f;
  EXPECT_TRUE(TheManager::shouldRewardedVideoEnabled(*engine));
  // The field is static, so the value set above would otherwise carry over into later tests in the
  // same process.
  TheManager::lastWatchedRewarded = -1800;
}

}  // namespace
}  // namespace cw::game
