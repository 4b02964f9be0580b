// The in-world market over the frozen driving scene, and the rewarded offers: what opening and
// closing restore from each state, the free cash, the doubled result reward and the bonus break
// they share.
#include <string>

#include "driving_fixture.h"
#include "game/core/the_manager.h"
#include "platform/render/blur_effect.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/raw_image.h"

namespace cw::content {
namespace {

using game::MenuController;
using M = game::TheManager;

class DrivingMarket : public cw::testing::DrivingFixture {
 protected:
  void SetUp() override {
    DrivingFixture::SetUp();
    UseLightFreeroam();
  }
  bool MarketShown() { return Shown(M::marketParent); }
  bool HudButtonsEnabled() {
    for (const Ref<Button>& b : Menu().allGamePlayButtons)
      if (b && !b->enabled()) return false;
    return true;
  }
  void StartAds() {
    local->ads.Initialize("cw0a7k3x9");
    RealSeconds(1.2f);
    ASSERT_TRUE(local->ads.IsRewardedVideoAvailable());
  }
  // Real time with the game's clock standing still, as behind a bonus break.
  void RealSeconds(float s) {
    const float scale = engine->time().timeScale;
    engine->time().timeScale = 0;
    Seconds(s);
    if (engine->time().timeScale == 0) engine->time().timeScale = scale;
  }
};

TEST_F(DrivingMarket, TheHudButtonFreezesTheSceneBehindTheMarketAndClosingDrivesOn) {
  MenuController& menu = Open("Freeroam2");
  Click("MarketButton");
  Frames(2);
  EXPECT_TRUE(MarketShown());
  EXPECT_TRUE(menu.marketOpen);
  EXPECT_EQ(engine->time().timeScale, 0);
  EXPECT_FALSE(Car()->enabled());
  EXPECT_FALSE(Shown("GamePlayUI"));
  EXPECT_FALSE(HudButtonsEnabled()) << "nothing behind the panel takes a press";
  EXPECT_TRUE(menu.renderTexturePanel && menu.renderTexturePanel->gameObject().activeSelf()) << "frozen frame";
  ASSERT_TRUE(menu.constantBlurEffect);
  EXPECT_TRUE(menu.constantBlurEffect->enabled());
  EXPECT_EQ(menu.constantBlurEffect->blurSize, 5);
  EXPECT_FALSE(M::mainGamePlayCam->enabled()) << "the camera rests under the still picture";

  CallMenu("OpenMarket");  // a short purchase while it shows keeps the one market
  EXPECT_TRUE(MarketShown());

  Click("CloseButton");
  EXPECT_FALSE(MarketShown());
  EXPECT_FALSE(menu.marketOpen);
  EXPECT_EQ(engine->time().timeScale, 1);
  EXPECT_TRUE(Car()->enabled());
  EXPECT_TRUE(Shown("GamePlayUI"));
  EXPECT_TRUE(HudButtonsEnabled());
  EXPECT_FALSE(menu.constantBlurEffect->enabled());
  EXPECT_TRUE(M::mainGamePlayCam->enabled());
  EXPECT_FALSE(menu.renderTexturePanel->gameObject().activeSelf());
}

TEST_F(DrivingMarket, FromThePauseMenuItReturnsToThePauseMenu) {
  MenuController& menu = Open("Freeroam2");
  Click("PauseButton");
  Click("TopBarMarketButton");
  EXPECT_TRUE(MarketShown());
  EXPECT_FALSE(Shown("PauseUI"));
  EXPECT_FALSE(Shown("TopBar"));
  Click("CloseButton");
  EXPECT_TRUE(menu.paused);
  EXPECT_TRUE(Shown("PauseUI"));
  EXPECT_TRUE(Shown("TopBar"));
  EXPECT_EQ(engine->time().timeScale, 0);
  EXPECT_FALSE(Car()->enabled());
  Click("ResumeButton");
  EXPECT_EQ(engine->time().timeScale, 1);
  EXPECT_TRUE(HudButtonsEnabled());
}

TEST_F(DrivingMarket, FromAChallengeMenuItReturnsToTheOffer) {
  MenuController& menu = Open("Freeroam2");
  auto offer = std::make_unique<GameObject>("Offer");
  menu.eventOfferPanel = offer.get();
  menu.eventMenu = true;
  CallMenu("OpenMarket");
  EXPECT_FALSE(offer->activeSelf());
  EXPECT_FALSE(menu.constantBlurEffect->enabled()) << "the challenge menu keeps its own background";
  Click("CloseButton");
  EXPECT_TRUE(offer->activeSelf());
  EXPECT_TRUE(Shown("TopBar"));
  EXPECT_FALSE(Car()->enabled());
  EXPECT_EQ(engine->time().timeScale, 0);

  CallMenu("CloseMarketAsk");  // the no-diamonds question's close: back to driving
  EXPECT_EQ(engine->time().timeScale, 1);
  EXPECT_TRUE(HudButtonsEnabled());
}

TEST_F(DrivingMarket, FreeCashPaysOnceWhenTheBreakStartsAndTheBreakEndsOnRealTime) {
  store.SetInt("Cash", 1000);
  MenuController& menu = Open("Freeroam2");
  Click("PauseButton");
  CallMenu("RewardeVideo");  // ads not started: nothing paid, and the player is told
  EXPECT_EQ(Cash(), 1000);
  EXPECT_TRUE(Shown(menu.messagePopup));

  StartAds();
  M::noAdTime = 50;
  Click("FreeCashButton");
  EXPECT_EQ(Cash(), 1200);
  EXPECT_EQ(menu.cashLabel->text, "1,200");
  EXPECT_EQ(M::noAdTime, 0);
  EXPECT_EQ(local->ads.Showing(), AdFormat::RewardedVideo);
  CallMenu("RewardeVideo");  // refused while one shows
  EXPECT_EQ(Cash(), 1200);
  Seconds(4.8f);  // the paused game's time scale is 0: the break counts real seconds
  EXPECT_TRUE(local->ads.IsShowing());
  Seconds(0.3f);
  EXPECT_FALSE(local->ads.IsShowing());
  EXPECT_EQ(Cash(), 1200);
  EXPECT_EQ(engine->time().timeScale, 0) << "still paused after the break";
}

TEST_F(DrivingMarket, DoubleCashCreditsTheRewardOnceAndCountsUpToTheStoredBalance) {
  store.SetInt("Cash", 5000);
  MenuController& menu = Open("Freeroam2");
  auto button = std::make_unique<GameObject>("DoubleCash");
  auto reward = std::make_unique<GameObject>("Reward");
  auto cash = std::make_unique<GameObject>("CashText");
  menu.doubleCashButton = button.get();
  menu.resultRewardLabel = reward->AddComponent<Label>();
  menu.resultCashLabel = cash->AddComponent<Label>();
  menu.resultReward = 750;

  CallMenu("DoubleCashAD");  // no video: nothing paid, the button stays
  EXPECT_EQ(Cash(), 5000);
  EXPECT_TRUE(button->activeSelf());

  StartAds();
  CallMenu("DoubleCashAD");
  EXPECT_EQ(Cash(), 5750);
  EXPECT_FALSE(button->activeSelf());
  CallMenu("DoubleCashAD");
  EXPECT_EQ(Cash(), 5750) << "paid once";
  Seconds(7.5f);  // the break, then the 2 s count-up
  EXPECT_EQ(menu.resultRewardLabel->text, "1,500");
  EXPECT_EQ(menu.resultCashLabel->text, "5,750");
  EXPECT_TRUE(menu.doubleCashPaid);
}

}  // namespace
}  // namespace cw::content
