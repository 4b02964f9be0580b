// Desktop ads: the key check, no banners or interstitials, the bonus break's real seconds with the
// game held behind it, completion, and silence rather than failure when nothing is ready.
#include "engine_fixture.h"
#include "platform/services/local_services.h"

namespace cw {
namespace {

class AdsTest : public testing::EngineFixture {
 protected:
  LocalServices* local = nullptr;
  AdsService* ads() { return engine->services().ads; }
  void Install(LocalAdsOptions options = {}) {
    LocalServicesOptions o;
    o.ads = options;
    o.analytics.logFile = ::testing::TempDir() + "cw_ads_analytics.log";
    o.screenshotDirectory = ::testing::TempDir();
    o.launcher = [](const std::vector<std::string>&) { return true; };
    local = LocalServices::Install(*engine, o);
    LoadScene();
  }
};

TEST_F(AdsTest, TheKeyStartsAdsButBannersAndInterstitialsNeverAppear) {
  Install();
  ads()->Initialize("not a key!");
  Seconds(2);
  EXPECT_FALSE(local->ads.IsInitialized());
  EXPECT_FALSE(ads()->IsRewardedVideoAvailable());

  ads()->Initialize(settings.Get("ads.appKey"));
  EXPECT_TRUE(local->ads.IsInitialized());
  ads()->RequestInterstitial();
  ads()->RequestBanner();
  Seconds(1.1f);
  EXPECT_TRUE(ads()->IsRewardedVideoAvailable());  // loaded by itself after initialisation
  EXPECT_FALSE(ads()->IsInterstitialReady());      // nothing interrupts play on a desktop
  EXPECT_FALSE(ads()->IsBannerVisible());          // banners take no space
  ads()->ShowInterstitial();
  EXPECT_FALSE(ads()->IsShowing());
}

TEST_F(AdsTest, ABonusBreakHoldsTheGameForItsRealSecondsAndRefusesASecondRequest) {
  Install({.loadSeconds = 0.5f, .rewardedSeconds = 5});
  ads()->Initialize("cw0a7k3x9");
  int finished = 0;
  ads()->ShowRewardedVideo([&] { ++finished; });  // not loaded yet: silently nothing
  EXPECT_FALSE(ads()->IsShowing());
  Seconds(0.6f);
  ASSERT_TRUE(ads()->IsRewardedVideoAvailable());
  engine->time().timeScale = 0.5f;
  ads()->ShowRewardedVideo([&] { ++finished; });
  EXPECT_EQ(ads()->Showing(), AdFormat::RewardedVideo);
  EXPECT_FALSE(ads()->IsRewardedVideoAvailable());
  ads()->ShowRewardedVideo([&] { ++finished; });  // refused: one at a time
  Seconds(0.1f);
  EXPECT_EQ(engine->time().timeScale, 0) << "the game waits behind the break";
  EXPECT_GT(ads()->ShowingSecondsLeft(), 4.5f);
  EXPECT_EQ(ads()->ShowingSecondsTotal(), 5);
  Seconds(4.7f);
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(ads()->IsShowing());
  Seconds(0.3f);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(ads()->IsShowing());
  EXPECT_EQ(engine->time().timeScale, 0.5f) << "the time scale the break found is given back";
  Seconds(1);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(ads()->IsRewardedVideoAvailable());
}

TEST_F(AdsTest, AScaleTheGameSetDuringTheBreakIsKept) {
  Install({.loadSeconds = 0.1f, .rewardedSeconds = 1});
  ads()->Initialize("cw0a7k3x9");
  Seconds(0.2f);
  ads()->ShowRewardedVideo();
  Seconds(0.1f);
  engine->time().timeScale = 1;  // e.g. a scene that resumed itself meanwhile
  Seconds(1);
  EXPECT_FALSE(ads()->IsShowing());
  EXPECT_EQ(engine->time().timeScale, 1);
}

TEST_F(AdsTest, ANetworkWithNothingToShowNeverGetsReady) {
  Install({.fill = false});
  ads()->Initialize("cw0a7k3x9");
  Seconds(5);
  EXPECT_FALSE(ads()->IsRewardedVideoAvailable());
}

TEST(LocalAdsTest, KeyShape) {
  for (const char* ok : {"cw0a7k3x9", "123456789", "abcdefghi"}) EXPECT_TRUE(LocalAds::IsValidAppKey(ok)) << ok;
  for (const char* bad : {"", "cw0a7k3x", "cw0a7k3x90", "CW0A7K3X9", "cw0a7k3x-", "cw0a 7k3x"})
    EXPECT_FALSE(LocalAds::IsValidAppKey(bad)) << bad;
}

}  // namespace
}  // namespace cw
