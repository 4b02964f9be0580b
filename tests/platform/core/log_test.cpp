// Log lines stay short whatever value they show.
#include "platform/core/log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace cw {
namespace {

TEST(LogValueTest, LongValuesAreCutWithTheirLength) {
  EXPECT_EQ(LogValue("010"), "010");
  EXPECT_EQ(LogValue(std::string(200, 'a')), std::string(200, 'a'));
  EXPECT_EQ(LogValue(std::string(1 << 20, 'a')), std::string(200, 'a') + "… (1048576 bytes)");
  // Never half a character: "é" is two bytes, and the cut backs off to before it.
  EXPECT_EQ(LogValue("abc\xc3\xa9", 4), "abc… (5 bytes)");
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Each run's log is a new file; the two before it are kept, older ones go.
TEST(LogFileTest, KeepsTheLastThreeRunsWithATimestampOnEveryLine) {
  const auto dir = std::filesystem::temp_directory_path() / ("cw_log_test_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "carwright.log").string();
  for (int run = 1; run <= 4; ++run) {
    OpenLogFile(path);
    LogInfo("run {}", run);
    Log(LogLevel::Debug, "not shown below the minimum level");
  }
  CloseLogFile();
  LogWarning("after closing: stderr only");
  const std::regex line(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} \[info\] run (\d)\n)");
  const std::pair<const char*, int> kept[] = {{"carwright.log", 4}, {"carwright.1.log", 3}, {"carwright.2.log", 2}};
  for (auto [name, run] : kept) {
    std::smatch m;
    const std::string text = ReadFile(dir / name);
    ASSERT_TRUE(std::regex_match(text, m, line)) << name << ": " << text;
    EXPECT_EQ(m[1], std::to_string(run)) << name;
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "carwright.3.log"));
  std::filesystem::remove_all(dir);
}

// A log file that cannot be made is said on stderr and the game goes on logging there.
TEST(LogFileTest, AnUnwritableFileLeavesStderr) {
  testing::internal::CaptureStderr();
  OpenLogFile("/proc/cw-no-such-dir/carwright.log");
  LogInfo("still here");
  const std::string err = testing::internal::GetCapturedStderr();
  CloseLogFile();
  EXPECT_NE(err.find("[warning] the log file /proc/cw-no-such-dir/carwright.log cannot be written"), std::string::npos)
      << err;
  EXPECT_NE(err.find("[info] still here"), std::string::npos) << err;
}

}  // namespace
}  // namespace cw
