// Drift, jump and cash scoring: the per-frame detection, the praise texts, the closes that pay,
// the nitro refill, the per-car bests, the cash bonus and the double-drift boost.
//
// Money is paid only through the saturating wallet, never a negative amount, and each bonus once:
// whatever stops the bonus (a close, leaving a bonus area, a lost drift) clears it before paying.
#include <algorithm>
#include <cmath>
#include <string>

#include "game/car/car_collision.h"
#include "game/core/profile_store.h"
#include "game/core/the_manager.h"
#include "game/driving/menu_controller.h"
#include "game/driving/menu_controller_parts.h"
#include "game/driving/slider_decrease_value_over_time.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/ui/alpha_group.h"
#include "platform/ui/format.h"
#include "platform/ui/label.h"
#include "platform/ui/scale_tween.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_tween.h"
#include "platform/vehicle/vehicle_controller.h"

namespace cw::game {

using namespace menu_parts;

namespace {

constexpr float kJumpPopupScore = 5;   // m before a jump shows the popup
constexpr float kDriftPopupScore = 3;  // m before a drift does
constexpr float kHidePopupScore = 2;   // below this the popup is hidden
constexpr float kFinalizeSeconds = 1;  // a drift ends after this long without drifting
constexpr float kPayOutSeconds = 1;    // the bonus panel's fade before the cash lands
constexpr float kLostSeconds = 1;      // "LOST!" stays this long
constexpr float kSmallCrashVolume = 0.5f;
constexpr float kCountedScore = 1;  // m: shorter closes refill no nitro and set no best
constexpr float kNosPerMetre = 0.5f;
constexpr int kDriftCashPerMetre = 2;
constexpr int kJumpCashPerMetre = 10;
constexpr float kChallengePopupScale = 1.2f;

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kYellow{1, 0.92156863f, 0.015686275f, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kMagenta{1, 0, 1, 1};
constexpr Color kCyan{0, 1, 1, 1};
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

struct Praise {
  float above;  // the tier holds when the score is greater than this
  const char* text;
  Color color;
};

// Highest tier first, so the first tier the score is above is the highest one it reached.
constexpr Praise kJumpPraise[] = {{500, "YOU ARE FLYING!", kGrey}, {200, "OUTRAGEOUS JUMP!", kCyan},
                                  {100, "INSANE JUMP!", kMagenta}, {50, "AMAZING JUMP!", kRed},
                                  {20, "AWESOME JUMP!", kGreen},   {10, "GOOD JUMP!", kYellow}};
constexpr Praise kDriftPraise[] = {{1000, "WOW!!!", kRed},           {500, "OUTRAGEOUS DRIFT!", kCyan},
                                   {200, "INSANE DRIFT!", kMagenta}, {100, "AMAZING DRIFT!", kRed},
                                   {50, "AWESOME DRIFT!", kGreen},   {20, "GOOD DRIFT!", kYellow}};
constexpr float kGoodTier = 10;       // jumps above this start the cash bonus
constexpr float kGoodDriftTier = 20;  // drifts above this do, and show the multiplier beyond it

const Praise* TierOf(float s, const auto& table) {
  for (const Praise& p : table)
    if (s > p.above) return &p;
  return nullptr;
}

void RestartTween(const Ref<GameObject>& object, UiTweenKind kind) {
  if (GameObject* o = object.Get())
    if (UiTween* t = UiTween::Find(*o, kind)) t->Restart();
}

void StopTweens(GameObject& object) {
  for (UiTweenKind kind : {UiTweenKind::Alpha, UiTweenKind::Position, UiTweenKind::Scale})
    if (UiTween* t = UiTween::Find(object, kind)) t->Stop();
}

std::string Metres(float s) { return FormatNumber(s, "n0") + " m"; }

int RoundedCash(double amount) { return static_cast<int>(std::clamp(RoundHalfEven(amount), 0.0, 2147483647.0)); }

}  // namespace

Wallet MenuController::Money() const { return Wallet(Store(), M::currentPlayerName); }

// ---- Each frame ----------------------------------------------------------------------------------

void MenuController::UpdateScoring() {
  VehicleController* car = vehicleController.Get();
  CarCollision* contact = M::carCollision.Get();
  if (!car) return;
  const Vec3 at = car->transform().position();

  // A jump: airborne after a landing, untouched, and nothing else going on.
  if (contact && !contact->grounded && contact->firstTimeGrounded && !contact->touched && !resetingCar &&
      !driftActivated && !restartingCar) {
    scoreToShow = Distance(jumpedPoint, at);
    JumpedScore();
    jumpActivated = true;
    scoreType = "jump";
    if (scoreToShow > kJumpPopupScore && scorePopupDisabled) StartedScore();
  }
  // A collision in the air cancels the jump's scoring: it pays nothing and counts for nothing.
  if (jumpActivated && contact && contact->touched) {
    jumpActivated = false;
    StopCashBonus(false);
    scoreToShow = 0;
  }
  if (jumpActivated && !driftActivated && contact && contact->grounded) {
    FinishedJumpScore();
    jumpActivated = false;
  }

  const bool drifting = car->IsDrifting();
  if (drifting && !jumpActivated) {
    if (!driftActivated) {
      prevDriftPoint = at;
      driftActivated = true;
    }
    if (finalizePending_) {  // drifting again: the pending close is not this drift's end
      finalizePending_ = false;
      ++driftStops_;
    }
    scoreToShow += Distance(prevDriftPoint, at) * driftMultiplier;
    prevDriftPoint = at;
    if (scoreToShow > kDriftPopupScore && scorePopupDisabled) {
      StartedScore();
      scoreType = "drift";
    }
    DriftingScore();
  }
  if (!drifting && driftActivated && !finalizePending_) {
    finalizePending_ = true;
    StartRoutine(FinalizeDrifting(++driftStops_));
  }

  if (!collidedDrifting && scoreToShow < kHidePopupScore && !scorePopupDisabled) DisableScorePopup();

  if (cashBonusActive) {
    if (!bonusPanelShown_) {
      bonusPanelShown_ = true;
      if (GameObject* panel = bonusPanel.Get()) {
        StopTweens(*panel);
        SetUiAlpha(*panel, 1);
        panel->transform().SetLocalPosition({});
        panel->SetActive(true);
      }
    }
    CashBonusArea();
  }
}

Routine MenuController::FinalizeDrifting(int stop) {
  co_await Seconds{kFinalizeSeconds};
  if (stop != driftStops_) co_return;  // the car drifted again meanwhile
  finalizePending_ = false;
  VehicleController* car = vehicleController.Get();
  if (!driftActivated || (car && car->IsDrifting())) co_return;
  FinishedScore();
  driftActivated = false;
  if (!M::driftExtremeMode) {
    M::driftMode = false;
    if (car) car->RefreshWheelBehaviour(false);
  }
}

// ---- Praise --------------------------------------------------------------------------------------

void MenuController::SetPraise(const char* text, Color color) {
  if (Label* l = scoreTypeLabel.Get()) {
    l->text = text;
    l->color = color;
  }
}

void MenuController::JumpedScore() {
  const float s = scoreToShow;
  if (s < kGoodTier) SetPraise("JUMP", kWhite);
  if (const Praise* tier = TierOf(s, kJumpPraise)) {
    SetPraise(tier->text, tier->color);
    if (!cashBonusActive) {
      cashBonusActive = true;
      bonusStartedScore = s;
    }
  }
  if (Label* multiplier = multiplierLabel.Get()) multiplier->gameObject().SetActive(false);
  if (Label* l = scoreLabel.Get()) {
    l->text = Metres(s);
    l->color = kWhite;
  }
}

void MenuController::DriftingScore() {
  const float s = scoreToShow;
  Label* multiplier = multiplierLabel.Get();
  if (s < 5) {
    SetPraise("DRIFT", kWhite);
    if (multiplier) multiplier->gameObject().SetActive(false);
  }
  if (const Praise* tier = TierOf(s, kDriftPraise)) {
    SetPraise(tier->text, tier->color);
    const bool good = tier->above == kGoodDriftTier;
    if (multiplier) {
      multiplier->gameObject().SetActive(!good);
      if (!good) multiplier->text = "x" + FormatNumber(driftMultiplier, "n0");
    }
    if (good && !cashBonusActive) {
      cashBonusActive = true;
      bonusStartedScore = s;
    }
  }
  if (Label* l = scoreLabel.Get()) {
    l->text = Metres(s);
    l->color = kWhite;
  }
}

void MenuController::StartedScore() {
  scorePopupDisabled = false;
  GameObject* popup = scorePopup.Get();
  if (!popup) return;
  if (UiTween* fade = UiTween::Find(*popup, UiTweenKind::Alpha)) fade->Stop();
  SetUiAlpha(*popup, 1);
  popup->SetActive(true);
  const float scale = driftEventMode ? kChallengePopupScale : 1;
  popup->transform().SetLocalScale({scale, scale, scale});
  if (UiTween* pop = UiTween::Find(*popup, UiTweenKind::Scale)) {
    if (auto* grow = dynamic_cast<ScaleTween*>(pop)) grow->to = {scale, scale, scale};
    pop->Restart();
  }
}

// ---- Closing a jump or a drift -------------------------------------------------------------------

void MenuController::FinishedJumpScore() {
  const float s = scoreToShow;
  totalJumpScore += static_cast<float>(RoundHalfEven(s));
  if (cashBonusActive) StopCashBonus(true);
  jumpKM += s / 1000;
  if (s >= kCountedScore) ExtraNos();
  if (scoreType == "jump" && s >= kCountedScore && s > bestJumpScore) {
    bestJumpScore = s;
    if (!M::currentCarID.empty()) ProfileStore(Store()).SetForCar(M::currentCarID, keys::BestJump, s);
    ShowBestScore(s, "BEST JUMP!");
  }
  scoreToShow = 0;
}

void MenuController::FinishedScore() {
  if (stopScore) return;
  const float s = scoreToShow;
  if (cashBonusActive) StopCashBonus(true);
  if (scoreType == "drift") {
    driftKM += s / 1000;
    if (driftEventMode) {
      currentDriftPoints += s;
      if (Operations::Has(kTypeName, "RefreshDriftDashboard")) Operations::Call(*this, "RefreshDriftDashboard");
    }
    // The best only ever grows: the stored best and the one compared against stay one value.
    if (s >= kCountedScore && s > bestDriftScore) {
      bestDriftScore = s;
      if (!M::currentCarID.empty()) ProfileStore(Store()).SetForCar(M::currentCarID, keys::BestDrift, s);
      ShowBestScore(s, "BEST DRIFT!");
    }
  }
  if (s >= kCountedScore) ExtraNos();
  scoreToShow = 0;
  scorePopupDisabled = true;
}

void MenuController::ShowBestScore(float score, const char* text) {
  if (Label* l = bestScoreLabel.Get()) l->text = FormatNumber(score, "n0");
  if (Label* l = bestScoreText.Get()) l->text = text;
  SetShown(bestScorePopup, true);
  RestartTween(bestScorePopup, UiTweenKind::Alpha);
  SetShown(bestScoreEffect, true);
  RestartTween(bestScoreEffect, UiTweenKind::Alpha);
  RestartTween(bestScoreEffect, UiTweenKind::Scale);
}

void MenuController::ExtraNos() {
  VehicleController* car = vehicleController.Get();
  if (!car) return;
  nosDif = M::maxNosTank - car->nitroAmount;
  if (nosDif <= 0) return;
  extraNos = std::clamp(scoreToShow * kNosPerMetre, 0.0f, nosDif);
  car->nitroAmount += extraNos;
  if (Label* l = extraNosLabel.Get()) l->text = "+" + FormatNumber(extraNos, "n0");
  SetShown(extraNosPanel, true);
  RestartTween(extraNosPanel, UiTweenKind::Alpha);
  RestartTween(extraNosPanel, UiTweenKind::Position);
}

// ---- The cash bonus ------------------------------------------------------------------------------

void MenuController::CashBonusArea() {
  const double earned =
      jumpActivated ? scoreToShow * kJumpCashPerMetre : (scoreToShow - bonusStartedScore) * kDriftCashPerMetre;
  bonusCashTemp = RoundedCash(earned);
  if (Label* l = bonusLabel.Get()) l->text = FormatNumber(bonusCashTemp, "n0");
}

void MenuController::CashBonusAreaEnter() {
  if (cashBonusActive) return;  // a bonus already counting keeps its start
  cashBonusActive = true;
  bonusStartedScore = scoreToShow;
}

void MenuController::CashBonusAreaExit() {
  if (cashBonusActive) StopCashBonus(true);
}

// Ends the running bonus at once; with `pay` its cash lands after the panel's fade. The amount is
// taken now, so a bonus started during the fade is its own and is never paid by this one.
void MenuController::StopCashBonus(bool pay) {
  cashBonusActive = false;
  bonusPanelShown_ = false;
  const int cash = std::max(0, bonusCashTemp);
  bonusCashTemp = 0;
  if (!pay) {
    SetShown(bonusPanel, false);
    return;
  }
  RestartTween(bonusPanel, UiTweenKind::Position);
  RestartTween(bonusPanel, UiTweenKind::Alpha);
  StartRoutine(ExitCashBonus(cash));
}

Routine MenuController::ExitCashBonus(int cash) {
  co_await Seconds{kPayOutSeconds};
  if (!cashBonusActive) SetShown(bonusPanel, false);
  if (cash > 0) Money().Add(Wallet::kCash, cash);
  UpdateTopBar();
}

// ---- A lost drift --------------------------------------------------------------------------------

void MenuController::CollidedCar() {
  if (AudioSource* source = effectsSource.Get(); source && smallCrashClip)
    source->PlayOneShot(smallCrashClip, kSmallCrashVolume);
  SetPraise("LOST!", kRed);
  if (Label* l = scoreLabel.Get()) l->color = kRed;
  collidedDrifting = true;
  scoreToShow = 0;
  StopCashBonus(false);  // the lost drift's bonus is lost with it
  StopRoutine(lostDriftRoutine_);
  lostDriftRoutine_ = StartRoutine(LostDrift());
}

Routine MenuController::LostDrift() {
  co_await Seconds{kLostSeconds};
  collidedDrifting = false;
  DisableScorePopup();
}

// ---- Boosts --------------------------------------------------------------------------------------

void MenuController::DoubleDrift() {
  if (!Money().TryPurchase(Wallet::kDiamond, 1)) {
    OpenMarket();
    return;
  }
  UpdateTopBar();
  StopRoutine(boostRoutine_);
  boostRoutine_ = StartRoutine(DoubleDriftBoost());
}

Routine MenuController::DoubleDriftBoost() {
  const float seconds = doubleDriftSeconds * static_cast<float>(eventBoostDiamond());
  if (Slider* slider = boostSlider.Get()) {
    slider->SetValue(1);
    if (auto* drain = slider->gameObject().GetComponent<SliderDecreaseValueOverTime>()) drain->Begin(seconds);
  }
  driftMultiplier = 2;
  SetShown(doubleDriftButton, false);
  SetShown(boostPanel, true);
  co_await Seconds{seconds};
  SetShown(boostPanel, false);
  SetShown(doubleDriftButton, true);  // the boost can be bought again
  driftMultiplier = 1;
}

void MenuController::DoubleScoreTrigger(GameObject* trigger) {
  scoreToShow *= 2;
  SetShown(doubleScoreEffect, true);
  RestartTween(doubleScoreEffect, UiTweenKind::Alpha);
  if (trigger) trigger->SetActive(false);
}

void MenuController::GeneralCash(int cash) {
  if (Label* l = generalCashLabel.Get()) l->text = FormatNumber(cash, "n0");
  SetShown(generalCashPanel, true);
  RestartTween(generalCashPanel, UiTweenKind::Position);
  RestartTween(generalCashPanel, UiTweenKind::Alpha);
  M::AddLevelPoints(engine(), 10);
  if (cash > 0) Money().Add(Wallet::kCash, cash);
  UpdateTopBar();
}

// ---- Ends of the UI animations -------------------------------------------------------------------

void MenuController::DisableScorePopup() {
  SetShown(scorePopup, false);
  scorePopupDisabled = true;
}
void MenuController::DisableBestScore() {
  SetShown(bestScorePopup, false);
  SetShown(bestScoreEffect, false);
}
void MenuController::DisableExtraNosLabel() { SetShown(extraNosPanel, false); }
void MenuController::DisableGeneralCash() { SetShown(generalCashPanel, false); }
void MenuController::DisableGeneralScore() { SetShown(bonusPanel, false); }
void MenuController::DisableEffects() {
  SetShown(doubleScoreEffect, false);
  SetShown(repairedEffect, false);
  SetShown(tireEffect, false);
}

}  // namespace cw::game
