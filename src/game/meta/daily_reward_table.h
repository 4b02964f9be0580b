#pragma once
#include <array>
#include <optional>

namespace cw::game {

// One day of the login calendar: cash, or a showroom car (its index in the showroom's car list).
struct DailyRewardDay {
  int cash = 0;
  int carIndex = -1;  // -1: a cash day
  bool isCarDay() const { return carIndex >= 0; }
};

inline constexpr int kDailyRewardDays = 30;

// Day 1 first. Cash rises by 250 from one cash day to the next; every seventh day is a car.
inline constexpr std::array<DailyRewardDay, kDailyRewardDays> kDailyRewards = {{
    {500},  {750},  {1000}, {1250}, {1500}, {1750}, {0, 2},  //  1 –  7
    {2000}, {2250}, {2500}, {2750}, {3000}, {3250}, {0, 3},  //  8 – 14
    {3500}, {3750}, {4000}, {4250}, {4500}, {4750}, {0, 4},  // 15 – 21
    {5000}, {5250}, {5500}, {5750}, {6000}, {6250}, {0, 5},  // 22 – 28
    {6500}, {6750},                                          // 29 – 30
}};

// The reward of calendar day `day` (1…30); nullopt outside the calendar.
inline std::optional<DailyRewardDay> DailyRewardFor(int day) {
  if (day < 1 || day > kDailyRewardDays) return std::nullopt;
  return kDailyRewards[static_cast<size_t>(day - 1)];
}

}  // namespace cw::game
