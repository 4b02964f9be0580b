#pragma once
#include <chrono>
#include <optional>
#include <string>

namespace cw {

// Local civil date and time, as the calendar features need it.
struct CivilTime {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  bool operator==(const CivilTime&) const = default;
};

// "Now" for the game. The system clock by default; once set (tests, the script's `clock`), it
// is simulated and advances with the engine's unscaled time, so runs repeat exactly.
class Clock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  TimePoint Now() const;
  CivilTime LocalNow() const { return ToLocal(Now()); }
  void Set(TimePoint now);
  void SetLocal(const CivilTime& local);
  void Advance(double seconds);
  bool IsSimulated() const { return simulated_.has_value(); }

  static CivilTime ToLocal(TimePoint t);
  static TimePoint FromLocal(const CivilTime& c);
  // "2027-01-31T23:59:00"; returns nullopt for anything else.
  static std::optional<CivilTime> ParseIso(const std::string& text);

 private:
  std::optional<TimePoint> simulated_;
};

}  // namespace cw
