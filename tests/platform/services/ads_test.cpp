// Local ads: the key check, loading, a few real seconds on screen (even while the game is
// paused), completion, and silence rather than failure when nothing is ready.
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

TEST_F(AdsTest, TheKeyFromSettingsStartsAdsAndABadKeyLeavesThemOff) {
  Install();
  ads()->Initialize("not a key!");
  ads()->RequestInterstitial();
  ads()->RequestBanner();
  Seconds(2);
  EXPECT_FALSE(local->ads.IsInitialized());
  EXPECT_FALSE(ads()->IsInterstitialReady());
  EXPECT_FALSE(ads()->IsRewardedVideoAvailable());
  EXPECT_FALSE(ads()->IsBannerVisible());
  ads()->ShowInterstitial();  // nothing to show: no panel, no crash
  EXPECT_FALSE(ads()->IsShowing());

  ads()->Initialize(settings.Get("ads.appKey"));
  EXPECT_TRUE(local->ads.IsInitialized());
  ads()->RequestInterstitial();
  ads()->RequestBanner();
  Seconds(1.1f);
  EXPECT_TRUE(ads()->IsInterstitialReady());
  EXPECT_TRUE(ads()->IsRewardedVideoAvailable());  // loaded by itself after initialisation
  EXPECT_TRUE(ads()->IsBannerVisible());
  ads()->HideBanner();
  EXPECT_FALSE(ads()->IsBannerVisible());
}

TEST_F(AdsTest, AnInterstitialCoversTheScreenForItsRealSecondsThenTheNextOneLoads) {
  Install({.loadSeconds = 1, .interstitialSeconds = 3});
  ads()->Initialize("cw0a7k3x9");
  ads()->RequestInterstitial();
  Seconds(1.1f);
  ads()->ShowInterstitial();
  EXPECT_EQ(ads()->Showing(), AdFormat::Interstitial);
  EXPECT_FALSE(ads()->IsInterstitialReady());
  engine->time().timeScale = 0;  // the pause menu shows one
  Seconds(2.9f);
  EXPECT_TRUE(ads()->IsShowing());
  Seconds(0.2f);
  EXPECT_FALSE(ads()->IsShowing());
  Seconds(1.1f);
  EXPECT_TRUE(ads()->IsInterstitialReady());
}

TEST_F(AdsTest, ARewardedVideoReportsCompletionAfterPlayingAndNotBefore) {
  Install({.loadSeconds = 0.5f, .rewardedSeconds = 5});
  ads()->Initialize("cw0a7k3x9");
  int finished = 0;
  ads()->ShowRewardedVideo([&] { ++finished; });  // not loaded yet: silently nothing
  EXPECT_FALSE(ads()->IsShowing());
  Seconds(0.6f);
  ASSERT_TRUE(ads()->IsRewardedVideoAvailable());
  ads()->ShowRewardedVideo([&] { ++finished; });
  EXPECT_EQ(ads()->Showing(), AdFormat::RewardedVideo);
  ads()->ShowRewardedVideo([&] { ++finished; });  // one at a time
  Seconds(4.9f);
  EXPECT_EQ(finished, 0);
  Seconds(0.2f);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(ads()->IsShowing());
  Seconds(1);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(ads()->IsRewardedVideoAvailable());
}

TEST_F(AdsTest, ANetworkWithNothingToShowNeverGetsReady) {
  Install({.fill = false});
  ads()->Initialize("cw0a7k3x9");
  ads()->RequestInterstitial();
  Seconds(5);
  EXPECT_FALSE(ads()->IsInterstitialReady());
  EXPECT_FALSE(ads()->IsRewardedVideoAvailable());
}

TEST(LocalAdsTest, KeyShape) {
  for (const char* ok : {"cw0a7k3x9", "123456789", "abcdefghi"}) EXPECT_TRUE(LocalAds::IsValidAppKey(ok)) << ok;
  for (const char* bad : {"", "cw0a7k3x", "cw0a7k3x90", "CW0A7K3X9", "cw0a7k3x-", "cw0a 7k3x"})
    EXPECT_FALSE(LocalAds::IsValidAppKey(bad)) << bad;
}

}  // namespace
}  // namespace cw
