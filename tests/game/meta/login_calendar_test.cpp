// The login calendar's saved date: one fixed text form, read back exactly, and day counts that go
// by the calendar, not by hours.
#include "game/meta/login_calendar.h"

#include <gtest/gtest.h>

namespace cw::game {
namespace {

TEST(LoginCalendar, WritesOneFixedFormAndReadsItBack) {
  // Single-digit fields show the zero padding, as the year 987 does below; the fixed width depends
  // on it.
  const CivilTime t{2027, 3, 5, 7, 4, 9};
  EXPECT_EQ(FormatLoginDate(t), "2027-03-05T07:04:09");
  EXPECT_EQ(ParseLoginDate(FormatLoginDate(t)), t);
  EXPECT_EQ(FormatLoginDate({987, 12, 31, 23, 59, 59}), "0987-12-31T23:59:59");
}

TEST(LoginCalendar, RefusesTextThatIsNotADate) {
  // A matching start is not enough: a trailing Z or a missing time is refused, and so are days the
  // month lacks, such as February 29 in 2027.
  for (const char* text :
       {"", "garbage", "03/05/2027 07:04:09", "5.3.2027 07:04:09", "2027-02-29T10:00:00", "2027-04-31T10:00:00",
        "2027-13-01T10:00:00", "2027-03-05T24:00:00", "2027-03-05T10:00:00Z", "2027-03-05"})
    EXPECT_EQ(ParseLoginDate(text), std::nullopt) << text;
  EXPECT_NE(ParseLoginDate("2028-02-29T10:00:00"), std::nullopt);
}

TEST(LoginCalendar, CountsCalendarDays) {
  struct Case {
    CivilTime from, to;
    int days;
  };
  // Time of day is ignored: from 23:59 to 00:01 is one day, and so is 00:01 to 23:59 on the next
  // date. February 28 to March 1 is two days in leap year 2028 but one in 2027. An earlier second
  // date gives a negative count.
  const Case cases[] = {
      {{2027, 3, 5, 0, 0, 0}, {2027, 3, 5, 23, 59, 59}, 0}, {{2027, 3, 5, 23, 59, 0}, {2027, 3, 6, 0, 1, 0}, 1},
      {{2027, 3, 5, 0, 1, 0}, {2027, 3, 6, 23, 59, 0}, 1},  {{2027, 3, 5, 23, 59, 0}, {2027, 3, 7, 0, 1, 0}, 2},
      {{2027, 12, 31, 22, 0, 0}, {2028, 1, 1, 1, 0, 0}, 1}, {{2028, 2, 28, 12, 0, 0}, {2028, 3, 1, 12, 0, 0}, 2},
      {{2027, 2, 28, 12, 0, 0}, {2027, 3, 1, 12, 0, 0}, 1}, {{2027, 3, 6, 9, 0, 0}, {2027, 3, 5, 9, 0, 0}, -1},
      {{2027, 3, 6, 9, 0, 0}, {2026, 3, 6, 9, 0, 0}, -365},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CalendarDaysBetween(c.from, c.to), c.days) << FormatLoginDate(c.from) << " -> " << FormatLoginDate(c.to);
}

}  // namespace
}  // namespace cw::game
