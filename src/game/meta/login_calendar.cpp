#include "game/meta/login_calendar.h"

#include <fmt/format.h>

#include <chrono>

namespace cw::game {

namespace {
std::chrono::year_month_day DateOf(const CivilTime& t) {
  return std::chrono::year{t.year} / std::chrono::month{static_cast<unsigned>(t.month)} /
         std::chrono::day{static_cast<unsigned>(t.day)};
}
}  // namespace

std::string FormatLoginDate(const CivilTime& t) {
  return fmt::format("{:04d}-{:02d}-{:02d}T{:02d}:{:02d}:{:02d}", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

std::optional<CivilTime> ParseLoginDate(std::string_view text) {
  std::optional<CivilTime> t = Clock::ParseIso(std::string(text));
  // The parser takes the 31st of any month; a date that does not exist is not a saved date.
  if (!t || t->year < 1 || !DateOf(*t).ok() || t->second > 59) return std::nullopt;
  return t;
}

int CalendarDaysBetween(const CivilTime& from, const CivilTime& to) {
  auto days = std::chrono::sys_days(DateOf(to)) - std::chrono::sys_days(DateOf(from));
  return static_cast<int>(days.count());
}

}  // namespace cw::game
