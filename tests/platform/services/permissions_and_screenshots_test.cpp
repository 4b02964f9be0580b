// Storage permission (granted on the desktop, a denied path for tests) and headless screenshots.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine_fixture.h"
#include "platform/services/local_services.h"

namespace cw {
namespace {

namespace fs = std::filesystem;
constexpr const char* kStorage = "android.permission.READ_EXTERNAL_STORAGE";

class PermissionsTest : public testing::EngineFixture {
 protected:
  LocalServices* Install(bool mobile) {
    LocalServicesOptions o;
    o.mobilePlatform = mobile;
    // These tests do not read the analytics log; it is pointed at the temp folder to keep it out
    // of the working directory.
    o.analytics.logFile = ::testing::TempDir() + "cw_permissions_analytics.log";
    o.screenshotDirectory = ::testing::TempDir();
    auto* local = LocalServices::Install(*engine, o);
    LoadScene();
    return local;
  }
};

TEST_F(PermissionsTest, TheDesktopHasNothingToAskAndGrantsRequests) {
  Install(false);
  PermissionService* p = engine->services().permissions;
  EXPECT_FALSE(p->IsMobilePlatform());
  EXPECT_TRUE(p->IsGranted(kStorage));
  // Counters instead of flags, so a callback that ran twice would fail the test too.
  int granted = 0, denied = 0;
  p->Request(
      kStorage, [&] { ++granted; }, [&] { ++denied; });
  EXPECT_EQ(granted + denied, 0);  // like a system dialog: the answer comes later
  Frames(1);
  EXPECT_EQ(granted, 1);
  EXPECT_EQ(denied, 0);
}

TEST_F(PermissionsTest, ADeniedRequestOnAMobilePlatformCallsDeniedAndStaysUngranted) {
  LocalServices* local = Install(true);
  PermissionService* p = engine->services().permissions;
  // The answer is set before asking and decides what the next Request reports; setting it grants
  // nothing by itself, as the check below shows.
  local->permissions.SetAnswer(kStorage, false);
  EXPECT_FALSE(p->IsGranted(kStorage));
  int granted = 0, denied = 0;
  p->Request(
      kStorage, [&] { ++granted; }, [&] { ++denied; });
  Frames(1);
  EXPECT_EQ(denied, 1);
  EXPECT_EQ(granted, 0);
  EXPECT_FALSE(p->IsGranted(kStorage));

  // The same permission is asked for again with the answer turned round: an earlier denial must
  // not stick. The counters carry on, so granted goes from 0 to 1 here.
  local->permissions.SetAnswer(kStorage, true);
  p->Request(
      kStorage, [&] { ++granted; }, [&] { ++denied; });
  Frames(1);
  EXPECT_EQ(granted, 1);
  EXPECT_TRUE(p->IsGranted(kStorage));
}

TEST_F(PermissionsTest, HeadlessScreenshotsFailButSeeTheFilesOfTheirFolder) {
  fs::path dir = fs::path(::testing::TempDir()) / ("cw_screenshots_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // The temporary stream closes at the end of this statement, so the file is complete before
  // FileExists looks for it.
  std::ofstream(dir / "screenshot1.png") << "png";
  NullScreenshots shots(dir);
  EXPECT_TRUE(shots.FileExists("screenshot1.png"));
  EXPECT_FALSE(shots.FileExists("screenshot2.png"));
  EXPECT_FALSE(shots.Capture("screenshot2.png"));
  // Names that are not a plain file name in the folder are refused outright. A bare existence
  // check on the joined path would not do: joining an absolute path replaces the folder, and ..
  // names a folder that exists.
  for (const char* bad : {"../screenshot1.png", "/etc/passwd", "sub/screenshot1.png", "..", ""}) {
    EXPECT_FALSE(shots.FileExists(bad)) << bad;
    EXPECT_FALSE(shots.Capture(bad)) << bad;
  }
  fs::remove_all(dir);
}

TEST_F(PermissionsTest, ServicesAlreadyGivenAreKept) {
  NullScreenshots window(::testing::TempDir());
  // Set before Install, which must fill only the empty slots: this pointer survives while ads and
  // browser are still provided.
  engine->services().screenshots = &window;
  Install(false);
  EXPECT_EQ(engine->services().screenshots, &window);
  EXPECT_NE(engine->services().ads, nullptr);
  EXPECT_NE(engine->services().browser, nullptr);
}

}  // namespace
}  // namespace cw
