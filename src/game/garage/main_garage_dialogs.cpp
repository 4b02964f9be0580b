// The garage's messages, warnings, prompts and dialogs, rewarded video, leaving the game, the web
// pages and the scroll buttons.
#include "game/core/ref_setters.h"
#include "game/core/the_manager.h"
#include "game/core/wallet.h"
#include "game/garage/garage_texts.h"
#include "game/garage/main_garage_manager.h"
#include "game/meta/rewarded_video.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/settings.h"
#include "platform/render/blur_effect.h"
#include "platform/services/service_interfaces.h"
#include "platform/ui/alpha_group.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"

namespace cw::game {

namespace {
using M = TheManager;
namespace S = garage_states;

constexpr Vec3 kPopStartScale{0.01f, 0.01f, 0.01f};

}  // namespace

// ---- Messages -------------------------------------------------------------------------------------

void MainGarageManager::OpenMessage(std::string message) {
  if (Label* label = messageLabel.Get()) label->text = std::move(message);
  // The box is shrunk to a hundredth of its size before its parent is switched on, so the message
  // does not flash up at full size before the scale tween starts.
  if (GameObject* pivot = messagePivot.Get()) pivot->transform().SetLocalScale(kPopStartScale);
  if (GameObject* parent = messageParent.Get()) {
    // CloseMessage runs an alpha tween on this same parent, so full opacity is restored here
    // before the next message is shown.
    SetUiAlpha(*parent, 1);
    parent->SetActive(true);
  }
  if (GameObject* pivot = messagePivot.Get()) M::ScaleTweener(pivot);
}

void MainGarageManager::CloseMessage() {
  if (GameObject* parent = messageParent.Get()) M::AlphaTweener(parent);
}

void MainGarageManager::DisableMessage() { SetShown(messageParent, false); }

void MainGarageManager::MainWarning(std::string warningMessage) {
  GameObject* parent = mainWarningParent.Get();
  if (!parent) return;
  parent->SetActive(true);
  if (Label* label = mainWarningLabel.Get()) label->text = std::move(warningMessage);
  M::ScaleTweener(parent);
}

void MainGarageManager::CloseCareerCreatedParent() {
  OpenMessage(std::string(garage_texts::kCareerCreated));
  SetShown(newCareerCreatedParent, false);
}

void MainGarageManager::DisableCareerCreatedParent() { SetShown(newCareerCreatedParent, false); }

// ---- The shared confirmation dialog ---------------------------------------------------------------

void MainGarageManager::ConfirmYes() {
  // One Yes button serves car, customisation and map purchases, told apart by currentMenu: in the
  // visual state, say, ApplyChanges runs. In a state not listed here the dialog just closes.
  if (currentMenu == S::kGarage) {
    BuyCarYes();
  } else if (currentMenu == S::kVisual || currentMenu == S::kParts) {
    ApplyChanges();
  } else if (currentMenu == S::kMaps) {
    // Bound by the map screen.
    Operations::Call(*this, "UnlockMapYes");
  }
  // Runs whatever the branch did, so a refused purchase also closes the dialog; the labels come
  // last so that they are refreshed after the payment.
  SetShown(buyConfirmationParent, false);
  UpdateMainLabels();
}

// ---- Rating and follow prompts --------------------------------------------------------------------

void MainGarageManager::ShowPromptStep(GameObject* show, GameObject* hide) {
  // The old step goes first, and goes even when there is no new one to show. Either pointer may be
  // null.
  if (hide) hide->SetActive(false);
  if (!show) return;
  SetUiAlpha(*show, 0);
  M::AlphaTweener(show);
  show->SetActive(true);
  M::PositionTweener(show);
}

// The rating prompt is a chain of steps: askForEnyingPivot leads to enyingPivot or notEnyingPivot,
// enyingPivot to enyingFollowPivot, and that to thanksForEnyingPivot. The handlers name the step
// to open and the one to leave, and ShowPromptStep does the switch.
void MainGarageManager::EnyingButton() { ShowPromptStep(enyingPivot.Get(), askForEnyingPivot.Get()); }
void MainGarageManager::NotEnyingButton() { ShowPromptStep(notEnyingPivot.Get(), askForEnyingPivot.Get()); }

// Moves to the follow step before opening the store page, so the prompt goes on even when OpenLink
// finds no page set. NoReviewButton makes the same move without the page.
void MainGarageManager::ReviewButton() {
  ShowPromptStep(enyingFollowPivot.Get(), enyingPivot.Get());
  OpenLink("link.store");
}

void MainGarageManager::NoReviewButton() { ShowPromptStep(enyingFollowPivot.Get(), enyingPivot.Get()); }

void MainGarageManager::EnyingFollowButton(int page) {
  ShowPromptStep(thanksForEnyingPivot.Get(), enyingFollowPivot.Get());
  // Page 2 picks the second follow page and any other number the first, so 0 and 1 both open
  // link.social1.
  OpenLink(page == 2 ? "link.social2" : "link.social1");
}

void MainGarageManager::AskForFollowing() {
  if (GameObject* parent = askForFollowingParent.Get()) {
    SetUiAlpha(*parent, 0);
    M::AlphaTweener(parent);
    parent->SetActive(true);
  }
  if (GameObject* pivot = askForFollowingPivot.Get()) {
    pivot->SetActive(true);
    M::PositionTweener(pivot);
  }
  // FollowButton leaves the ask pivot hidden and the thanks pivot shown, so a repeated prompt has
  // to put both back.
  SetShown(thanksForFollowingPivot, false);
}

void MainGarageManager::FollowButton(int page) {
  ShowPromptStep(thanksForFollowingPivot.Get(), askForFollowingPivot.Get());
  OpenLink(page == 2 ? "link.social2" : "link.social1");
}

// Also switches off the blur that ShowRatingPrompt turned on; hiding the panel alone would leave
// the garage blurred.
void MainGarageManager::DisableEnyingAsk() {
  SetShown(askForEnyingParent, false);
  SetBlur(false);
}

void MainGarageManager::DisableFollowAsk() {
  SetShown(askForFollowingParent, false);
  SetBlur(false);
}

// The blur reference is fetched from the camera object in Awake; with no blur effect on the
// camera, this does nothing.
void MainGarageManager::SetBlur(bool on) {
  if (BlurEffect* b = blur.Get()) b->SetEnabled(on);
}

// ---- Rewarded video -------------------------------------------------------------------------------

void MainGarageManager::ShowRewardedVideo() { SetShown(adLoadingParent, true); }

void MainGarageManager::rEWARDVIEDO() {
  // Cash is added only once StartRewardedVideo returns true. The labels are refreshed after that,
  // so they include it, and the loading panel put up by ShowRewardedVideo gives way to the success
  // panel.
  if (!StartRewardedVideo(engine())) return;
  Wallet(Store(), M::currentPlayerName).Add(Wallet::kCash, kRewardedVideoCash);
  UpdateMainLabels();
  SetShown(adLoadingParent, false);
  if (GameObject* success = rewardAdSuccesParent.Get()) {
    success->SetActive(true);
    M::ScaleTweener(success);
  }
}

void MainGarageManager::CloseRewardedAdSucces() { SetShown(rewardAdSuccesParent, false); }

// ---- Leaving the game -----------------------------------------------------------------------------

void MainGarageManager::ExitGameButton() {
  // The text follows the store's health at this moment: a failing commit gives the "not saved"
  // text and every other status the "saved" one.
  if (Label* label = exitGameLabel.Get())
    label->text =
        Store().Health().status == StoreStatus::CommitFailing ? garage_texts::kExitNotSaved : garage_texts::kExitSaved;
  SetShown(exitGameConfirmation, true);
  if (GameObject* pivot = exitGamePivot.Get()) M::ScaleTweener(pivot);
  if (AdsService* ads = engine().services().ads; ads && ads->IsInterstitialReady()) ads->ShowInterstitial();
}

void MainGarageManager::ExitGame() { engine().RequestQuit(); }

// ---- Web pages ------------------------------------------------------------------------------------

// A button whose web page is not set would lead nowhere: it is not shown.
void MainGarageManager::HideUnsetLinks() {
  // Only hides buttons; nothing here shows one again. Without a settings service every link counts
  // as unset, so both buttons go. The follow button stays if either follow page is set.
  Settings* settings = engine().services().settings;
  auto set = [settings](std::string_view key) { return settings && !settings->Get(key).empty(); };
  if (!set("link.privacyPolicy")) SetShown(privacyPolicyButton, false);
  if (!set("link.social1") && !set("link.social2")) SetShown(followButton, false);
}

void MainGarageManager::OpenPrivacyPolicy() { OpenLink("link.privacyPolicy"); }

// Callers pass the name of a setting, not an address. An empty or missing setting is logged and
// ends the call; a missing browser service ends it without a log entry.
void MainGarageManager::OpenLink(std::string_view settingKey) {
  Services& services = engine().services();
  std::string url = services.settings ? services.settings->Get(settingKey) : std::string();
  if (url.empty()) {
    LogWarning("no web page is set for {}", settingKey);
    return;
  }
  if (!services.browser) return;
  // The browser only takes https pages; a setting holding anything else is refused there.
  if (!services.browser->Open(url)) LogWarning("the web page of {} was not opened", settingKey);
}

// ---- Scroll buttons -------------------------------------------------------------------------------

void MainGarageManager::ScrollBy(ScrollView* view, float amount) {
  // Moves by a share of the normalized position: from 0.4, the default sliderSpeed of 0.2 gives
  // 0.6, and its negative gives 0.2. No limit is applied here.
  if (view) view->SetNormalizedPosition(view->normalizedPosition() + amount);
}

void MainGarageManager::Rightscroll() { ScrollBy(carListScroll.Get(), sliderSpeed); }
void MainGarageManager::leftcroll() { ScrollBy(carListScroll.Get(), -sliderSpeed); }
void MainGarageManager::RightscrollTexture() { ScrollBy(textureListScroll.Get(), sliderSpeed); }
void MainGarageManager::leftcrolltexture() { ScrollBy(textureListScroll.Get(), -sliderSpeed); }
void MainGarageManager::Rightscrolllevel() { ScrollBy(levelListScroll.Get(), sliderSpeed); }
void MainGarageManager::leftcrollLevel() { ScrollBy(levelListScroll.Get(), -sliderSpeed); }

// The strings are the names by which operations are looked up, as ConfirmYes does with
// "UnlockMapYes". They repeat the method names letter for letter, odd spelling included, so a
// renamed method needs its string kept or its callers changed.
void BindDialogOperations(OperationBinder<MainGarageManager>& b) {
  b.Add("OpenMessage", &MainGarageManager::OpenMessage);
  b.Add("CloseMessage", &MainGarageManager::CloseMessage);
  b.Add("DisableMessage", &MainGarageManager::DisableMessage);
  b.Add("MainWarning", &MainGarageManager::MainWarning);
  b.Add("CloseCareerCreatedParent", &MainGarageManager::CloseCareerCreatedParent);
  b.Add("DisableCareerCreatedParent", &MainGarageManager::DisableCareerCreatedParent);
  b.Add("ConfirmYes", &MainGarageManager::ConfirmYes);
  b.Add("EnyingButton", &MainGarageManager::EnyingButton);
  b.Add("NotEnyingButton", &MainGarageManager::NotEnyingButton);
  b.Add("ReviewButton", &MainGarageManager::ReviewButton);
  b.Add("NoReviewButton", &MainGarageManager::NoReviewButton);
  b.Add("EnyingFollowButton", &MainGarageManager::EnyingFollowButton);
  b.Add("AskForFollowing", &MainGarageManager::AskForFollowing);
  b.Add("FollowButton", &MainGarageManager::FollowButton);
  b.Add("DisableEnyingAsk", &MainGarageManager::DisableEnyingAsk);
  b.Add("DisableFollowAsk", &MainGarageManager::DisableFollowAsk);
  b.Add("ShowRewardedVideo", &MainGarageManager::ShowRewardedVideo);
  b.Add("rEWARDVIEDO", &MainGarageManager::rEWARDVIEDO);
  b.Add("CloseRewardedAdSucces", &MainGarageManager::CloseRewardedAdSucces);
  b.Add("ExitGameButton", &MainGarageManager::ExitGameButton);
  b.Add("ExitGame", &MainGarageManager::ExitGame);
  b.Add("OpenPrivacyPolicy", &MainGarageManager::OpenPrivacyPolicy);
  b.Add("Rightscroll", &MainGarageManager::Rightscroll);
  b.Add("leftcroll", &MainGarageManager::leftcroll);
  b.Add("RightscrollTexture", &MainGarageManager::RightscrollTexture);
  b.Add("leftcrolltexture", &MainGarageManager::leftcrolltexture);
  b.Add("Rightscrolllevel", &MainGarageManager::Rightscrolllevel);
  b.Add("leftcrollLevel", &MainGarageManager::leftcrollLevel);
}

}  // namespace cw::game
