// Log lines stay short whatever value they show.
#include "platform/core/log.h"

#include <gtest/gtest.h>

namespace cw {
namespace {

TEST(LogValueTest, LongValuesAreCutWithTheirLength) {
  EXPECT_EQ(LogValue("010"), "010");
  EXPECT_EQ(LogValue(std::string(200, 'a')), std::string(200, 'a'));
  EXPECT_EQ(LogValue(std::string(1 << 20, 'a')), std::string(200, 'a') + "… (1048576 bytes)");
  // Never half a character: "é" is two bytes, and the cut backs off to before it.
  EXPECT_EQ(LogValue("abc\xc3\xa9", 4), "abc… (5 bytes)");
}

}  // namespace
}  // namespace cw
