// The in-world market over the frozen driving scene, and the rewarded offers: the free cash, the
// doubled result reward and the advertisement countdown's request. Every offer starts its video
// through StartRewardedVideo and pays through the Wallet when the video starts.
#include "game/driving/market_parent.h"
#include "game/driving/menu_controller.h"
#include "game/driving/menu_controller_parts.h"
#include "game/meta/rewarded_video.h"
#include "game/meta/shop_manager.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/blur_effect.h"
#include "platform/ui/button.h"
#include "platform/ui/format.h"
#include "platform/ui/label.h"
#include "platform/vehicle/vehicle_controller.h"

namespace cw::game {

using namespace menu_parts;

namespace {
constexpr float kMarketBlurSize = 5;
constexpr float kDoubleCashSeconds = 2;  // unscaled s of the double-cash count-up
constexpr int kRewardedVideoCash = 200;
constexpr std::string_view kNoVideoMessage = "NO BONUS IS READY YET. TRY AGAIN IN A MOMENT!";

GameObject* ShopBackground() {
  ShopManager* shop = M::shopManager.Get();
  return shop ? shop->background.Get() : nullptr;
}
}  // namespace

// The market is its own canvas above the HUD, so it needs no moving to the controller nor
// re-anchoring: showing it is enough.
void MenuController::OpenMarket() {
  if (marketOpen) return;  // a second caller (a short purchase while it shows) keeps the one open
  if (VehicleController* car = vehicleController.Get()) car->SetEnabled(false);
  SetShown(gamePlayUI, false);
  ResetCarInputs();
  engine().time().timeScale = 0;
  if (!MarketParent::Open(engine())) {
    LogWarning("driving scene: no market to open");
    marketOpen = true;
    CloseMarket();
    return;
  }
  marketOpen = true;
  SetShown(topBar, false);
  if (!eventMenu) SetActiveAllButtons(false);
  if (paused) SetShown(pauseUI, false);
  if (eventMenu) SetShown(eventOfferPanel, false);
  if (map)
    if (GameObject* background = ShopBackground()) background->SetActive(true);
  if (!paused && !eventMenu && !map) {
    EnableCarSounds(false);
    StartFreezeFrame();
    if (BlurEffect* blur = constantBlurEffect.Get()) {
      blur->blurSize = kMarketBlurSize;
      blur->SetEnabled(true);
    }
  }
}

void MenuController::CloseMarket() {
  if (GameObject* background = ShopBackground()) background->SetActive(false);
  UpdateTopBar();
  MarketParent::Close();
  marketOpen = false;
  if (!freezeFrameCo.IsNull()) {
    StopRoutine(freezeFrameCo);
    freezeFrameCo = {};
  }
  if (paused) {
    SetShown(topBar, true);
    SetShown(pauseUI, true);
    SetActiveAllButtons(true);  // hidden under the pause menu until it resumes
    return;
  }
  if (eventMenu) {
    SetShown(topBar, true);
    SetShown(eventOfferPanel, true);
    return;
  }
  SetShown(gamePlayUI, true);
  EnableCarSounds(true);
  engine().time().timeScale = 1;
  ResetCarInputs();
  SetActiveAllButtons(true);
  if (VehicleController* car = vehicleController.Get()) car->SetEnabled(true);
  DisableBlur();
}

void MenuController::CloseMarketAsk() {
  EnableCarSounds(true);
  engine().time().timeScale = 1;
  ResetCarInputs();
  SetActiveAllButtons(true);
  DisableBlur();
}

// ---- Rewarded offers ----------------------------------------------------------------------------

void MenuController::RewardeVideo() {
  if (!StartRewardedVideo(engine())) {
    OpenMessage(std::string(kNoVideoMessage));
    return;
  }
  Money().Add(Wallet::kCash, kRewardedVideoCash);
  UpdateTopBar();
}

void MenuController::ZeroBetVideo() {
  if (!eventMenu || zeroLose || eventRunning) return;
  if (!StartRewardedVideo(engine())) {
    OpenMessage(std::string(kNoVideoMessage));
    return;
  }
  zeroLose = true;
  SetShown(challengeUi.videoButton, false);
  if (Button* accept = challengeUi.acceptBetButton.Get()) accept->interactable = true;
  ReduceLoseText();
}

// The advertisement countdown ends here; with nothing to interrupt play on this platform it only
// takes its panel down.
void MenuController::RewardedVideoRequest() {
  SetShown(adTimerPanel, false);
  M::noAdTime = 0;
}

// The doubled result reward is paid here, once, when the video starts; the count-up then ends on
// the stored balance. The button hides itself, so it cannot pay twice.
void MenuController::DoubleCashAD() {
  if (doubleCashPaid) return;
  if (!StartRewardedVideo(engine())) {
    OpenMessage(std::string(kNoVideoMessage));
    return;
  }
  SetShown(doubleCashButton, false);
  doubleCashPaid = true;
  Money().Add(Wallet::kCash, resultReward);
  UpdateTopBar();
  StopRoutine(doubleCashCo_);
  doubleCashCo_ = StartRoutine(DoubleCashCo());
}

Routine MenuController::DoubleCashCo() {
  if (GameObject* pivot = cashPivot.Get()) M::ScaleTweener(pivot);
  if (GameObject* back = cashBackground.Get()) M::ColorTweener(back);
  const int reward = resultReward;
  const int64_t cash = Money().Balance(Wallet::kCash);
  float a = 0;
  auto show = [&](float progress) {
    const int64_t shownReward =
        std::clamp<int64_t>(static_cast<int64_t>(reward * (1 + progress)), reward, 2LL * reward);
    if (Label* l = resultRewardLabel.Get()) l->text = FormatNumber(static_cast<double>(shownReward), "n0");
    if (Label* l = resultCashLabel.Get())
      l->text = FormatNumber(static_cast<double>(cash - reward) + progress * reward, "n0");
  };
  while (a < 1) {
    show(a);
    co_await NextFrame{};
    a += engine().time().unscaledDeltaTime / kDoubleCashSeconds;
  }
  if (Label* l = resultRewardLabel.Get()) l->text = FormatNumber(2.0 * reward, "n0");
  if (Label* l = resultCashLabel.Get()) l->text = FormatNumber(static_cast<double>(cash), "n0");
  doubleCashCo_ = {};
}

}  // namespace cw::game
