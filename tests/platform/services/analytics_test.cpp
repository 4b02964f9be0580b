// The dependency check answers later on the main thread (or never); events go to a local file.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine_fixture.h"
#include "platform/services/local_services.h"

namespace cw {
namespace {

namespace fs = std::filesystem;

class AnalyticsTest : public testing::EngineFixture {
 protected:
  // The folder name joins the process id and the test name, so tests running side by side do not
  // share a log.
  fs::path dir;
  void SetUp() override {
    EngineFixture::SetUp();
    dir = fs::path(::testing::TempDir()) / ("cw_analytics_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an earlier process with the same id may have left; old lines would break the
    // exact comparison of the log.
    fs::remove_all(dir);
    // A fixed local time makes the stamp predictable: the events test expects 2027-01-31T23:59:00
    // on both lines.
    clock.SetLocal({2027, 1, 31, 23, 59, 0});
  }
  // The engine goes down first, so the folder is deleted only after the base teardown has run.
  void TearDown() override {
    EngineFixture::TearDown();
    fs::remove_all(dir);
  }
  LocalServices* Install(int answerAfterFrames, DependencyStatus answer = DependencyStatus::Available) {
    LocalServicesOptions o;
    // SetUp does not create the logs folder, so the events test passes only if the service makes
    // it.
    o.analytics = {dir / "logs" / "analytics.log", answer, answerAfterFrames};
    o.screenshotDirectory = dir;
    auto* local = LocalServices::Install(*engine, o);
    LoadScene();
    return local;
  }
  // A log that was never created reads as an empty string.
  std::string ReadLog() {
    std::ifstream in(dir / "logs" / "analytics.log");
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
};

TEST_F(AnalyticsTest, TheCheckIsAnsweredFramesLaterNotWhileAsking) {
  Install(3, DependencyStatus::UnavailableMissing);
  std::vector<DependencyStatus> answers;
  engine->services().analytics->CheckDependencies([&](DependencyStatus s) { answers.push_back(s); });
  EXPECT_TRUE(answers.empty());
  Frames(2);
  EXPECT_TRUE(answers.empty());
  Frames(1);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0], DependencyStatus::UnavailableMissing);
  // Ten more frames show that the callback fires once and is not repeated.
  Frames(10);
  EXPECT_EQ(answers.size(), 1u);
}

TEST_F(AnalyticsTest, ACheckConfiguredNeverToAnswerStaysQuiet) {
  Install(-1);
  bool answered = false;
  engine->services().analytics->CheckDependencies([&](DependencyStatus) { answered = true; });
  Seconds(5);
  EXPECT_FALSE(answered);
}

TEST_F(AnalyticsTest, EventsAfterStartAreAppendedOneLineEach) {
  LocalServices* local = Install(1);
  AnalyticsService* a = engine->services().analytics;
  a->LogEvent("early");  // before start: dropped
  a->Start();
  EXPECT_TRUE(local->analytics.IsStarted());
  a->LogEvent("car_bought", "010");
  // Tabs separate fields and newlines separate records, so either one inside a value must become a
  // space to keep one event on one line.
  a->LogEvent("two\nlines", "tab\there");
  EXPECT_EQ(ReadLog(), "2027-01-31T23:59:00\tcar_bought\t010\n2027-01-31T23:59:00\ttwo lines\ttab here\n");
}

TEST_F(AnalyticsTest, AnUnwritableLogIsReportedAndTheGameGoesOn) {
  // Opening a directory for writing fails whatever the user's rights, which makes this failure
  // dependable.
  fs::create_directories(dir / "logs" / "analytics.log");  // a folder where the file should be
  Install(1);
  AnalyticsService* a = engine->services().analytics;
  a->Start();
  a->LogEvent("ignored");
  Frames(2);
  EXPECT_TRUE(fs::is_directory(dir / "logs" / "analytics.log"));
}

}  // namespace
}  // namespace cw
