// The login calendar as the garage opens on different days, with the clock set by the test.
#include <gtest/gtest.h>

#include "daily_reward_fixture.h"
#include "game/meta/daily_reward_table.h"

namespace cw::testing {
namespace {

using game::FormatLoginDate;

// The year is fixed at 2027, so cases that cross a year or set the clock to another one spell out
// CivilTime themselves.
constexpr CivilTime At(int month, int day, int hour = 10, int minute = 0) {
  return {2027, month, day, hour, minute, 0};
}

class DailyReward : public DailyRewardFixture {};

TEST_F(DailyReward, FirstOpeningPaysDayOneAndTicksIt) {
  Open(At(3, 10, 9));
  EXPECT_EQ(Cash(), 500);
  EXPECT_EQ(Day(), 1);
  EXPECT_EQ(Saved(), "2027-03-10T09:00:00");
  EXPECT_EQ(store.GetString("recievedDailyReward"), "true");
  EXPECT_TRUE(PopupShown());
  // This object is hidden while the popup is up and comes back when Okay is clicked.
  EXPECT_FALSE(secrole->activeSelf());
  EXPECT_EQ(garage->labelRefreshes, 1);
  EXPECT_TRUE(garage->granted.empty());

  // Later days are locked at once; today's tick fills in 20 steps of 0.03 s.
  for (int d = 2; d <= 30; ++d) EXPECT_TRUE(Part(d, "Lock").activeSelf()) << d;
  EXPECT_FALSE(Part(1, "yes").activeSelf());
  int steps = 0;
  // Lies below the fill values expected here, so the first visible one counts as a step.
  float last = -1;
  for (int frame = 0; frame < 120; ++frame) {
    Frames(1);
    // Counts changes of fill, not frames; a frame that leaves the fill as it was adds nothing.
    if (Part(1, "yes").activeSelf() && reward->fill != last) {
      ++steps;
      last = reward->fill;
    }
  }
  EXPECT_EQ(steps, 20);
  // Adding up twenty float steps may end slightly above 1, so only a lower bound is checked here,
  // while the image itself must show exactly 1.
  EXPECT_GE(reward->fill, 1.0f);
  EXPECT_FLOAT_EQ(Part(1, "yes").GetComponent<Image>()->fillAmount(), 1.0f);
  EXPECT_FALSE(Part(1, "Lock").activeSelf());
  for (int d = 2; d <= 30; ++d) EXPECT_FALSE(Part(d, "yes").activeSelf()) << d;
}

TEST_F(DailyReward, SameDayAgainPaysNothing) {
  Open(At(3, 10, 0, 5));
  Open(At(3, 10, 23, 59));
  EXPECT_EQ(Cash(), 500);
  EXPECT_EQ(Day(), 1);
  // The saved time stays that of the first opening: a visit that pays nothing does not write a new
  // one.
  EXPECT_EQ(Saved(), "2027-03-10T00:05:00");
  EXPECT_FALSE(PopupShown());
  EXPECT_TRUE(garage->granted.empty());
}

// Only two minutes lie between the openings, but the date has changed, and that is what moves the
// calendar on.
TEST_F(DailyReward, OneMinuteAfterMidnightIsTheNextDay) {
  Open(At(3, 10, 23, 59));
  Open(At(3, 11, 0, 1));
  EXPECT_EQ(Day(), 2);
  EXPECT_EQ(Cash(), 500 + 750);
  EXPECT_EQ(Saved(), "2027-03-11T00:01:00");
  EXPECT_TRUE(PopupShown());
  // Day 1 ticked, day 2 ticking, the rest locked.
  Frames(90);
  EXPECT_TRUE(Part(1, "yes").activeSelf());
  EXPECT_FALSE(Part(1, "Lock").activeSelf());
  EXPECT_TRUE(Part(2, "yes").activeSelf());
  EXPECT_TRUE(Part(3, "Lock").activeSelf());
}

TEST_F(DailyReward, AMissedDayStartsAgainAtDayOne) {
  struct Case {
    CivilTime last, now;
  };
  // What counts is the number of dates passed, not hours. The first pair is only 24 hours and 2
  // minutes apart yet skips March 11, so the streak breaks; the last pair skips December 31 across
  // a year's end.
  const Case cases[] = {
      {At(3, 10, 23, 59), At(3, 12, 0, 1)},  // two calendar days, barely a day apart
      {At(3, 10, 10, 0), At(3, 12, 10, 0)},  // 48 hours
      {At(3, 10, 10, 0), At(4, 22, 18, 30)},
      {{2026, 12, 30, 12, 0, 0}, {2027, 1, 1, 12, 0, 0}},
  };
  for (const Case& c : cases) {
    store.SetInt("Cash", 100);
    // Day 12 would lead to day 13 had no date been missed, so getting day 1 cannot be mistaken for
    // normal progress.
    StoreStreak(12, c.last);
    Open(c.now);
    EXPECT_EQ(Day(), 1) << FormatLoginDate(c.now);
    EXPECT_EQ(Cash(), 100 + 500) << FormatLoginDate(c.now);
    EXPECT_EQ(Saved(), FormatLoginDate(c.now));
    EXPECT_TRUE(PopupShown());
  }
}

TEST_F(DailyReward, DaySevenGrantsShowroomCarTwoWithoutCurrency) {
  store.SetInt("Cash", 1234);
  store.SetInt("Diamond", 7);
  StoreStreak(6, At(3, 9, 20));
  Open(At(3, 10, 8));
  EXPECT_EQ(Day(), 7);
  // The index counts from 0 in the fixture's showroom list, where entry 2 is car "030".
  EXPECT_EQ(garage->granted, std::vector<int>{2});
  EXPECT_EQ(Cash(), 1234);
  EXPECT_EQ(store.GetInt("Diamond"), 7);
  EXPECT_EQ(store.GetInt("030"), 1);
  EXPECT_EQ(store.GetString("CurrentCarID"), "030");
  EXPECT_TRUE(store.HasKey("030CurrentBodyColor"));  // new to the player: defaults written
}

TEST_F(DailyReward, ACarDayKeepsTheCustomisationOfACarAlreadyOwned) {
  store.SetInt("030", 1);
  store.SetString("030CurrentRimID", "R05");
  // Blue differs from the red that FakeGarage writes for a new car. If GrantRewardCar reported
  // this car as new, the red would overwrite it and the check below would fail.
  game::ProfileStore(store).SetForCar("030", game::keys::CurrentBodyColor, Color{0, 0, 1, 1});
  StoreStreak(6, At(3, 9, 20));
  Open(At(3, 10, 8));
  EXPECT_EQ(garage->granted, std::vector<int>{2});
  EXPECT_EQ(store.GetString("CurrentCarID"), "030");
  EXPECT_EQ(game::ProfileStore(store).GetForCar("030", game::keys::CurrentBodyColor), (Color{0, 0, 1, 1}));
  EXPECT_EQ(store.GetString("030CurrentRimID"), "R05");
}

// With nobody to hand over the car, the day still advances to 7 but the received flag stays
// "false". That flag is what lets the second opening on the same date grant the car without moving
// on to day 8.
TEST_F(DailyReward, ACarDayWithoutAGarageStaysDue) {
  StoreStreak(6, At(3, 9, 20));
  // Build reads this flag at each scene load, so it has to be set before Open.
  withGarage = false;
  Open(At(3, 10, 8));
  EXPECT_EQ(Day(), 7);
  EXPECT_EQ(store.GetString("recievedDailyReward"), "false");
  withGarage = true;
  Open(At(3, 10, 9));
  EXPECT_EQ(garage->granted, std::vector<int>{2});
  EXPECT_EQ(Day(), 7);
  EXPECT_EQ(store.GetString("recievedDailyReward"), "true");
}

TEST_F(DailyReward, AWholeStreakPaysTheTableThenStartsOver) {
  std::vector<int> expectedCars, granted;
  int expectedCash = 0;
  for (int d = 1; d <= 30; ++d) {
    Open(At(5, d, 12));
    ASSERT_EQ(Day(), d);
    const game::DailyRewardDay r = game::kDailyRewards[static_cast<size_t>(d - 1)];
    expectedCash += r.cash;
    if (r.isCarDay()) expectedCars.push_back(r.carIndex);
    // Each Open builds the scene again with a new FakeGarage, so its list holds that day's grants
    // alone and has to be gathered here.
    granted.insert(granted.end(), garage->granted.begin(), garage->granted.end());
    EXPECT_EQ(Cash(), expectedCash) << "day " << d;
  }
  EXPECT_EQ(granted, expectedCars);
  EXPECT_EQ(granted, (std::vector<int>{2, 3, 4, 5}));
  // Days 7, 14, 21 and 28 are cars, which leaves 26 cash days. They pay 500 + 250 * k for k from 0
  // to 25, so 13,000 + 81,250 = 94,250.
  EXPECT_EQ(expectedCash, 500 * 26 + 250 * (25 * 26 / 2));
  Open(At(5, 31, 12));
  EXPECT_EQ(Day(), 1);
  EXPECT_EQ(Cash(), expectedCash + 500);
}

TEST_F(DailyReward, TheOpeningAfterDayThirtyPaysDayOneOnce) {
  store.SetInt("Cash", 0);
  StoreStreak(30, At(3, 9, 21));
  Open(At(3, 10, 7));
  EXPECT_EQ(Day(), 1);
  EXPECT_EQ(Cash(), 500);
  EXPECT_EQ(store.GetString("recievedDailyReward"), "true");
  EXPECT_TRUE(PopupShown());
  // Two more visits on the same date: the start over from day 30 must have saved the new date, or
  // day 1 would be paid again.
  Open(At(3, 10, 13));
  Open(At(3, 10, 23, 59));
  EXPECT_EQ(Cash(), 500);
  EXPECT_FALSE(PopupShown());
  Open(At(3, 11, 7));
  EXPECT_EQ(Day(), 2);
  EXPECT_EQ(Cash(), 500 + 750);
}

TEST_F(DailyReward, AClockSetBackChangesNothing) {
  StoreStreak(3, At(3, 10, 9));
  store.SetInt("Cash", 2000);
  // The third date has a later day and month than the saved one but an earlier year, so the
  // comparison has to include the year. The store is not refilled between passes, so a change made
  // by one would show in the next.
  for (CivilTime back :
       {At(3, 9, 23, 59), At(3, 8, 9), CivilTime{2026, 3, 11, 9, 0, 0}, CivilTime{1999, 1, 1, 0, 0, 0}}) {
    Open(back);
    EXPECT_EQ(Day(), 3) << FormatLoginDate(back);
    EXPECT_EQ(Cash(), 2000) << FormatLoginDate(back);
    EXPECT_EQ(Saved(), "2027-03-10T09:00:00");
    EXPECT_FALSE(PopupShown());
  }
  // Once the clock is past the saved day again the calendar goes on.
  Open(At(3, 11, 9));
  EXPECT_EQ(Day(), 4);
  // Day 4 pays 500 + 3 * 250 = 1250.
  EXPECT_EQ(Cash(), 2000 + 1250);
}

TEST_F(DailyReward, AnUnreadableSavedDateStartsANewCalendar) {
  // The first two are real dates in other text forms; the third has the right form but names a day
  // that does not exist. All of them discard the stored day 9 and pay day 1.
  for (const char* saved : {"3/10/2027 9:00:00 AM", "10.03.2027 09:00:00", "2027-02-30T09:00:00", "garbage"}) {
    store.SetInt("Cash", 0);
    store.SetString("saveData", saved);
    store.SetInt("dayNumber", 9);
    store.SetString("recievedDailyReward", "true");
    Open(At(3, 10, 9));
    EXPECT_EQ(Day(), 1) << saved;
    EXPECT_EQ(Cash(), 500) << saved;
    EXPECT_EQ(Saved(), "2027-03-10T09:00:00") << saved;
  }
}

TEST_F(DailyReward, ANegativeStoredDayStartsOver) {
  // The last login is yesterday's, so the date alone would continue the streak; the negative day
  // is what forces the restart.
  StoreStreak(-4, At(3, 9, 9));
  Open(At(3, 10, 9));
  EXPECT_EQ(Day(), 1);
  EXPECT_EQ(Cash(), 500);
}

TEST_F(DailyReward, OkayClosesThePopupAndTheCalendarButtonReopensItWithoutPaying) {
  Open(At(3, 10, 9));
  ASSERT_TRUE(loading->activeSelf());
  Frames(60);
  reward->DailyLoginRewardOkayClicked();
  EXPECT_FALSE(PopupShown());
  EXPECT_TRUE(secrole->activeSelf());
  EXPECT_FALSE(loading->activeSelf());

  reward->ShowRewardUI1();
  EXPECT_TRUE(PopupShown());
  EXPECT_FALSE(secrole->activeSelf());
  // Ten frames are too few for the twenty steps of a fresh tick, so the full image below means it
  // was not filled from zero again.
  Frames(10);
  EXPECT_EQ(Cash(), 500);
  EXPECT_EQ(Day(), 1);
  EXPECT_TRUE(Part(1, "yes").activeSelf());
  EXPECT_FLOAT_EQ(Part(1, "yes").GetComponent<Image>()->fillAmount(), 1.0f);
}

// Car days do not use up a cash step: day 6 pays 1750, day 7 gives car 2 and day 8 pays 2000.
TEST(DailyRewardTable, CashRisesBy250AndEverySeventhDayIsACar) {
  int expected = 500;
  for (int d = 1; d <= 30; ++d) {
    const game::DailyRewardDay r = *game::DailyRewardFor(d);
    if (d % 7 == 0) {
      EXPECT_EQ(r.carIndex, d / 7 + 1) << d;
      EXPECT_EQ(r.cash, 0) << d;
    } else {
      EXPECT_FALSE(r.isCarDay()) << d;
      EXPECT_EQ(r.cash, expected) << d;
      expected += 250;
    }
  }
  // Days outside 1 to 30 have no entry, so callers must check the result before dereferencing it
  // as the loop above does.
  EXPECT_EQ(game::DailyRewardFor(0), std::nullopt);
  EXPECT_EQ(game::DailyRewardFor(31), std::nullopt);
}

}  // namespace
}  // namespace cw::testing
