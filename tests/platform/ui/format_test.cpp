// Every number the player sees goes through these formats; halves round to even everywhere.
#include "platform/ui/format.h"

#include <gtest/gtest.h>

#include "platform/core/math.h"

namespace cw {
namespace {

// The value field is a double, so a row written as 7 or 1234567 tests the formatting of a double.
// Integer arguments have their own test below.
struct NumberCase {
  double value;
  const char* format;
  const char* expected;
};

// Rows come in pairs around a half: 12.5 goes down to 12 and 13.5 up to 14, so always rounding
// halves up would fail the first. 999.5 goes to 1000, and the carry must also bring in a group
// separator.
TEST(FormatTest, StandardFormats) {
  const NumberCase cases[] = {
      {1234567, "n0", "1,234,567"},
      {-1234567, "n0", "-1,234,567"},
      {0, "n0", "0"},
      {999.5, "n0", "1,000"},
      {12.5, "n0", "12"},
      {13.5, "n0", "14"},
      {-2.5, "n0", "-2"},
      {-0.4, "n0", "0"},  // no "-0"
      {1234.5678, "n2", "1,234.57"},
      {0, "n2", "0.00"},
      {-0.004, "n2", "0.00"},
      {0.125, "n2", "0.12"},  // an exact half: to even
      {0.375, "n2", "0.38"},
      {2.675, "n2", "2.67"},  // the double is 2.67499999...
      {1234.5, "N", "1,234.50"},
      {1234567.891, "f0", "1234568"},
      {12.5, "f0", "12"},
      {13.5, "F0", "14"},
      {-2.5, "f0", "-2"},
      {-0.5, "f0", "0"},
      {3.14159, "f2", "3.14"},
      {7, "d3", "007"},
      {-7, "d2", "-07"},
      {2.5, "d", "2"},
  };
  // EXPECT lets the loop go on after a failure, so the value and format are printed to tell which
  // row failed.
  for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.value << " " << c.format;
}

TEST(FormatTest, FloatsRoundAsTheFloatIs) {
  // 1.005f is 1.00499999523..., so it rounds down; the double 1.125 is an exact half.
  EXPECT_EQ(FormatNumber(1.005f, "n2"), "1.00");
  EXPECT_EQ(FormatNumber(1.125f, "n2"), "1.12");
  // Widened to double, 0.1f is 0.10000000149..., so the digits must be chosen at float precision
  // to print 0.1.
  EXPECT_EQ(FormatNumber(0.1f, ""), "0.1");
  EXPECT_EQ(FormatNumber(0.1, ""), "0.1");
  EXPECT_EQ(Format("{0}", 0.3f), "0.3");
}

TEST(FormatTest, IntegersKeepEveryDigit) {
  // This is 2^53 + 1, which a double cannot hold. Going through double would print a last digit of
  // 2.
  EXPECT_EQ(FormatNumber(int64_t{9007199254740993}, "n0"), "9,007,199,254,740,993");
  // The lowest int64_t is written as a subtraction because 9223372036854775808 does not fit the
  // type as a literal. Negating it overflows too, so a formatter cannot simply flip the sign
  // first.
  EXPECT_EQ(FormatNumber(int64_t{-9223372036854775807 - 1}, "n0"), "-9,223,372,036,854,775,808");
  EXPECT_EQ(FormatNumber(200, "n0"), "200");
  EXPECT_EQ(FormatNumber(-5, "n2"), "-5.00");
  EXPECT_EQ(FormatNumber(42, ""), "42");
}

TEST(FormatTest, CustomFormats) {
  // For the less obvious rows: 1234567 with a trailing comma becomes 1234.567, rounds to 1235 and
  // is then grouped; 0.256 with a percent sign becomes 25.6, then 26. Text in single quotes and a
  // character after a backslash are copied as they are.
  const NumberCase cases[] = {
      {5, "00", "05"},
      {123, "00", "123"},
      {7, "000", "007"},
      {0, "#", ""},  // '#' shows significant digits only
      {87.5, "#", "88"},
      {86.5, "#", "86"},
      {59.7, "0.", "60"},  // no decimals follow: no point
      {16.66, "0.0", "16.7"},
      {0.25, "0.0", "0.2"},
      {1, "0.##", "1"},
      {1.5, "0.##", "1.5"},
      {0.5, "#.##", ".5"},
      {1.5, ".00", "1.50"},
      {1234567, "#,##0", "1,234,567"},
      {-1234.5, "#,##0.00", "-1,234.50"},
      {-0.001, "#,##0.00", "0.00"},
      {1234567, "#,##0,", "1,235"},  // a comma at the end divides by 1000
      {0.256, "0%", "26%"},
      {5, "'x'0\\#", "x5#"},
      {42, "Score: 0", "Score: 42"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.value << " " << c.format;
}

TEST(FormatTest, Patterns) {
  EXPECT_EQ(Format("{0:0.0} ms ({1:0.} fps)", 16.66f, 60.02f), "16.7 ms (60 fps)");
  EXPECT_EQ(Format("{0:00}:{1:00}:{2:000}", 1, 5, 42), "01:05:042");
  // 1234.5 is an exact half and 1234 is even, so the label shows 1,234.
  EXPECT_EQ(Format("{0:n0} m", 1234.5), "1,234 m");
  EXPECT_EQ(Format("+{0:n0}", 250.0f), "+250");
  EXPECT_EQ(Format("{1} {0}", "KM", 12), "12 KM");
  // Doubled braces stand for one literal brace, so the text splits into an opening brace, the
  // argument and a closing brace.
  EXPECT_EQ(Format("{{{0}}}", 3), "{3}");
  // The number after the comma is the field width: 5 pads 12 with three spaces on the left, -5
  // with three on the right.
  EXPECT_EQ(Format("[{0,5:n0}] [{0,-5}]", 12), "[   12] [12   ]");
}

// Bad input must neither throw nor lose text: an index without an argument, an unclosed brace and
// an unclosed quote come out unchanged. Values that are not finite print as words whatever the
// format.
TEST(FormatTest, MalformedInputShowsAsWritten) {
  EXPECT_EQ(Format("{0} and {1}", 7), "7 and {1}");
  EXPECT_EQ(Format("open {0", 7), "open {0");
  EXPECT_EQ(FormatNumber(5.0, "'0"), "'0");
  EXPECT_EQ(FormatNumber(std::nan(""), "n2"), "NaN");
  EXPECT_EQ(FormatNumber(-HUGE_VAL, "n0"), "-Infinity");
}

// The second, shorter result must replace the first completely; appending or leaving old
// characters behind would fail here.
TEST(FormatTest, FormatToReusesTheString) {
  std::string label;
  FormatTo(label, "{0:n0}", 1234567);
  EXPECT_EQ(label, "1,234,567");
  FormatTo(label, "{0:f0}", 3.0);
  EXPECT_EQ(label, "3");
}

// The float-to-integer conversions of prices, points and bonuses use the same rule as the labels.
TEST(FormatTest, RoundingConversionsMatchTheLabels) {
  const struct {
    float value;
    int expected;
  } cases[] = {{12.5f, 12}, {13.5f, 14}, {-2.5f, -2}, {0.5f, 0}, {1.5f, 2}, {2.4999f, 2}, {-3.5f, -4}};
  for (auto c : cases) {
    EXPECT_EQ(RoundToInt(c.value), c.expected) << c.value;
    // Ties the two routines together: the label must show the same integer the conversion gives,
    // such as -4 for -3.5.
    EXPECT_EQ(FormatNumber(c.value, "f0"), std::to_string(c.expected)) << c.value;
  }
}

}  // namespace
}  // namespace cw
