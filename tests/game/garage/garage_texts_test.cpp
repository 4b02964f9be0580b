// How the garage writes its numbers.
#include "game/garage/garage_texts.h"

#include <gtest/gtest.h>

#include "game/car/stock_car_properties.h"

namespace cw::game {
namespace {

// Groups of three are counted from the right and the minus sign stays outside them; the third case
// is the largest int32.
TEST(GarageTexts, AmountsHaveThousandsSeparators) {
  EXPECT_EQ(garage_texts::Amount(0), "0");
  EXPECT_EQ(garage_texts::Amount(84000), "84,000");
  EXPECT_EQ(garage_texts::Amount(2147483647), "2,147,483,647");
  EXPECT_EQ(garage_texts::Amount(-1500), "-1,500");
}

// Two decimals are the most shown, not a fixed width: 12.5 gets no trailing zero and 0 no decimal
// point.
TEST(GarageTexts, DistancesShowUpToTwoDecimalsRoundedHalfToEven) {
  EXPECT_EQ(garage_texts::Distance(0, "KM"), "0 KM");
  EXPECT_EQ(garage_texts::Distance(12.5f, "MI"), "12.5 MI");
  EXPECT_EQ(garage_texts::Distance(1234.567f, "KM"), "1,234.57 KM");
  EXPECT_EQ(garage_texts::Distance(0.125f, "KM"), "0.12 KM");  // exactly 0.125: to even
}

TEST(GarageTexts, DriftAndJumpBestsAreWholeMetres) {
  EXPECT_EQ(garage_texts::Metres(0), "0 M");
  // Rounded to the nearest metre before grouping, so 1500.6 becomes 1,501.
  EXPECT_EQ(garage_texts::Metres(1500.6f), "1,501 M");
}

TEST(GarageTexts, ACarIsNamedByItsTypeAndLevel) {
  StockCarProperties record;
  record.carID = "070";
  record.carType = "Sports Car";
  record.requiredLevel = 4;
  EXPECT_EQ(garage_texts::CarName(record), "SPORTS CAR");
  EXPECT_EQ(garage_texts::CarLevel(record), "LEVEL 4");
  // Without a type the name falls back to the car ID, so the label is not left blank.
  record.carType.clear();
  EXPECT_EQ(garage_texts::CarName(record), "070");
}

}  // namespace
}  // namespace cw::game
