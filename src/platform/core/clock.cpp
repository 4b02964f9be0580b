/*
 * Gives the current time from the system or from a stored simulated value, and converts between
 * time points and local calendar fields.
 */
#include "platform/core/clock.h"

#include <cstdio>
#include <ctime>

namespace cw {

Clock::TimePoint Clock::Now() const { return simulated_ ? *simulated_ : std::chrono::system_clock::now(); }

void Clock::Set(TimePoint now) { simulated_ = now; }
void Clock::SetLocal(const CivilTime& local) { simulated_ = FromLocal(local); }

// Does nothing while the system clock is in use, since that moves by itself.
void Clock::Advance(double seconds) {
  if (simulated_)
    *simulated_ +=
        std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds));
}

CivilTime Clock::ToLocal(TimePoint t) {
  std::time_t tt = std::chrono::system_clock::to_time_t(t);
  std::tm tm{};
  localtime_r(&tt, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

Clock::TimePoint Clock::FromLocal(const CivilTime& c) {
  std::tm tm{};
  tm.tm_year = c.year - 1900;
  tm.tm_mon = c.month - 1;
  tm.tm_mday = c.day;
  tm.tm_hour = c.hour;
  tm.tm_min = c.minute;
  tm.tm_sec = c.second;
  // A negative value lets mktime work out whether daylight saving applies on that date.
  tm.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

std::optional<CivilTime> Clock::ParseIso(const std::string& text) {
  CivilTime c;
  char tail = 0;
  int n = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &c.year, &c.month, &c.day, &c.hour, &c.minute,
                      &c.second, &tail);
  // The seventh conversion exists only to catch trailing text: "2027-01-31T23:59:00" fills six
  // fields, while a "Z" after it makes seven and is refused.
  if (n != 6) return std::nullopt;
  if (c.month < 1 || c.month > 12 || c.day < 1 || c.day > 31 || c.hour > 23 || c.minute > 59 || c.second > 60)
    return std::nullopt;
  return c;
}

}  // namespace cw
