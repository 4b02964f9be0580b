#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/clock.h"

namespace cw::game {

// The login calendar's date text and day arithmetic. The saved date is written in one fixed form,
// "2027-01-31T23:59:00" (local time), whatever the player's regional settings, so it always
// reads back the same.
std::string FormatLoginDate(const CivilTime& local);
// Nullopt for anything that is not a real date and time in that form.
std::optional<CivilTime> ParseLoginDate(std::string_view text);
// Calendar days from `from`'s date to `to`'s date; negative when `to` is earlier. Times of day
// do not count: 23:59 to 00:01 the next day is one day.
int CalendarDaysBetween(const CivilTime& from, const CivilTime& to);

}  // namespace cw::game
