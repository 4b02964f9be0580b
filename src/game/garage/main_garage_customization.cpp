// The customisation screen's frame: entering it, the back steps of its colour and vinyl steps,
// the apply button and the confirm-and-apply path every customisation purchase takes.
#include "game/garage/main_garage_customization.h"

#include "game/cameras/camera_rotate_around_object.h"
#include "game/car/car_assembly.h"
#include "game/car/stock_car_properties.h"
#include "game/core/profile_store.h"
#include "game/core/ref_setters.h"
#include "game/core/the_manager.h"
#include "game/core/wallet.h"
#include "game/garage/garage_camera_presets.h"
#include "game/garage/garage_texts.h"
#include "game/garage/main_garage_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/tween/tweens.h"
#include "platform/ui/alpha_group.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"

namespace cw::game {

namespace {
using M = TheManager;
namespace S = garage_states;
namespace C = customization_states;

}  // namespace

// ---- Entering ---------------------------------------------------------------------------------------

void MainGarageManager::OpenVisual() {
  ChangeTitle(std::string(garage_texts::kCustomizeTitle));
  SetShown(performanceDashboardParent, false);
  // The car being customised is stored as the current one on entry, before anything is bought.
  ProfileStore(Store()).Set(keys::CurrentCarID, currentCarID);
  currentMenu = std::string(S::kVisual);
  // Every visit starts at "Main", whichever step was open when the screen was last left.
  currentCustomizationMenu = std::string(S::kMain);
  // A confirmation left over from an earlier visit must not pay for something chosen in this one.
  pendingCustomization_.clear();
  PaintOverviewPreset();
  MainViewPreset();
  if (GameObject* visual = visualParent.Get()) {
    // The alpha drops to 0 before the object is activated, so the screen cannot appear at full
    // opacity ahead of its fade.
    SetUiAlpha(*visual, 0);
    M::AlphaTweener(visual);
    visual->SetActive(true);
  }
  SetShown(selectCarParent, false);
  SetShown(topLeftButtonsParent, false);
  SetShown(carsMenuParent, false);
  DockCarCard(false);
  // The car takes the card's place: the steps need the whole car in view.
  SetShown(carCardParent, false);
  SetShown(mainButtonsPivot, false);
  SetShown(backButtonObject, true);
  Write(installTextLabel, "PAINT");
  SetShown(bgImage, false);
  // The steps slide this row by kStepRowDrop, so it is put back at its origin in case the screen
  // was left with the row away.
  if (GameObject* pivot = visualButtonsPivot.Get()) pivot->transform().SetLocalPosition({0, 0, 0});
}

// ---- Back steps ---------------------------------------------------------------------------------------

bool MainGarageManager::InVisualStep(std::string_view step) const {
  // Both levels must match. Once currentMenu is no longer "Visual", every step test fails,
  // whatever currentCustomizationMenu still holds.
  return currentMenu == S::kVisual && currentCustomizationMenu == step;
}

// Only Y is tweened; the zeros for X and Z are ignored, so the object keeps its place on those
// axes.
void MainGarageManager::SlideLocalY(const Ref<GameObject>& object, float y, float seconds) {
  if (GameObject* o = object.Get()) Tweens::MoveLocal(*o, {0, y, 0}, seconds, Axes::Y).SetEase(Ease::InOutCubic);
}

// Swaps the step row for one family's overview row. Both move at once: the family's pivot rises
// from kStepRowDrop to 0 while the step row's pivot goes from its place to kStepRowDrop.
// BackFromVisualSteps reverses this.
void MainGarageManager::RaiseOverviewRow(const std::vector<Ref<GameObject>>& row, const Ref<GameObject>& pivot,
                                         const Ref<GameObject>& parent, std::string_view menu) {
  currentTuningType = std::string(C::kVisualType);
  SetAllShown(allVisualButtons, false);
  // This comes after hiding allVisualButtons, so a button that is in both lists ends up shown.
  SetAllShown(row, true);
  StepCamera(-140, -4.5f, 0.2f, 0, 5);
  // The pivot is set to the dropped position at once, so the slide starts there even if an earlier
  // one left it elsewhere.
  if (GameObject* p = pivot.Get()) p->transform().SetLocalPosition({0, kStepRowDrop, 0});
  SlideLocalY(pivot, 0, 0.6f);
  SlideLocalY(visualButtonsPivot, kStepRowDrop, 0.4f);
  SetShown(parent, true);
  currentCustomizationMenu = std::string(menu);
}

// Names the state to fall back to and hides the controls that the colour steps have in common.
// Controls belonging to a single step, such as its slider or selector, are hidden by the caller.
void MainGarageManager::LeaveStep(std::string_view subState) {
  currentCustomizationMenu = std::string(subState);
  SetShown(selectorDotsParent, false);
  SetShown(colorSetterParent, false);
  SetShown(colorPicker, false);
  SetShown(installButton, false);
  SetShown(customizationCostParent, false);
}

void MainGarageManager::HideApplyAndCost() {
  SetShown(installButton, false);
  SetShown(customizationCostParent, false);
}

// The "Visual" rows of the back button, in the order of their checks: each is its own test on the
// step, and every step is tested before the steps that lead to it, so one press is one step back.
void MainGarageManager::BackFromVisualSteps() {
  // "Main" has to come first because later blocks set it. From "Paint", one press sets
  // "PaintMain", whose test has already been passed; the second press sets "Main"; the third calls
  // BackFromVisual. Moving a test below a block that sets its state would take two steps in one
  // press.
  if (InVisualStep(S::kMain)) BackFromVisual();
  if (InVisualStep(C::kPaintMain)) {
    PaintOverviewPreset();
    SetShownAt(allVisualButtons, 0, true);
    SetShown(paintButtonsParent, false);
    currentCustomizationMenu = std::string(S::kMain);
  }
  if (InVisualStep(C::kVinylsMain)) {
    CarAssembly::SetPartColors(engine());
    SetAllShown(allVisualButtons, true);
    // The family row slides off and the step row comes back, as from the metal overview.
    SlideLocalY(vinylButtonsPivot, kStepRowDrop, 0.4f);
    SlideLocalY(visualButtonsPivot, 0, 0.6f);
    SetShown(vinylButtonsParent, false);
    BackToGarage(garage_camera::kMainViewPoint);
    SetShownAt(allVisualButtons, 0, true);
    SetShownAt(allPartButtons, 4, false);
    HideApplyAndCost();
    currentCustomizationMenu = std::string(S::kMain);
  }
  if (InVisualStep(C::kMetalMain)) {
    SetAllShown(allVisualButtons, true);
    SlideLocalY(metalButtonsPivot, kStepRowDrop, 0.4f);
    SlideLocalY(visualButtonsPivot, 0, 0.6f);
    currentCustomizationMenu = std::string(S::kMain);
  }
  if (InVisualStep(C::kPaint)) {
    SetAllShown(allPaintButtons, true);
    SlideLocalY(paintButtonsPivot, 0, 0.5f);
    // LeaveStep is not used here: this step also hides back, and it does not touch the selector
    // dots.
    for (const Ref<GameObject>* hidden :
         {&colorSetterParent, &colorPicker, &installButton, &customizationCostParent, &back})
      SetShown(*hidden, false);
    SetShownAt(allVisualButtons, 1, false);
    if (Slider* s = softnessSlider.Get()) s->gameObject().SetActive(false);
    CarAssembly::SetPartColors(engine());
    PaintOverviewPreset();
    SetShownAt(allPaintButtons, 0, false);
    currentCustomizationMenu = std::string(C::kPaintMain);
  }
  if (InVisualStep(C::kVinyls)) {
    SetAllShown(allVinylButtons, true);
    SlideLocalY(vinylButtonsPivot, 0, 0.6f);
    // The state changes before LeaveVinylList runs, so that call already sees "VinylsMain".
    LeaveStep(C::kVinylsMain);
    LeaveVinylList();
    CarAssembly::SetPartColors(engine());
    BackToGarage(garage_camera::kMainViewPoint);
    SetShownAt(allVisualButtons, 1, true);
  }
  if (InVisualStep(C::kMetal)) {
    SetAllShown(allMetalButtons, true);
    // The metal row is first placed at its dropped position so that the slide below has a distance
    // to cover.
    if (GameObject* pivot = metalButtonsPivot.Get()) pivot->transform().SetLocalPosition({0, kStepRowDrop, 0});
    SlideLocalY(metalButtonsPivot, 0, 0.6f);
    LeaveStep(C::kMetalMain);
    SetShown(metalSelectorParent, false);
    if (Slider* s = softnessSlider.Get()) s->gameObject().SetActive(false);
    CarAssembly::SetPartColors(engine());
    BackFromDetailPreset();
  }
  if (InVisualStep(C::kLeds)) {
    SetAllShown(allVisualButtons, true);
    SlideLocalY(visualButtonsPivot, 0, 0.6f);
    // The LED step has no overview of its own, so it returns straight to "Main"; window tint does
    // the same.
    LeaveStep(S::kMain);
    UpdateCarLeds();
    BackFromDetailPreset();
    SetShownAt(allVisualButtons, 1, false);
  }
  if (InVisualStep(C::kWindowTint)) {
    SetAllShown(allVisualButtons, true);
    SlideLocalY(visualButtonsPivot, 0, 0.6f);
    LeaveStep(S::kMain);
    if (Slider* s = tintSlider.Get()) s->gameObject().SetActive(false);
    CarAssembly::SetPartColors(engine());
    BackFromDetailPreset();
  }
  if (InVisualStep(C::kRims)) BackFromRims();
  if (InVisualStep(C::kTuningStance)) BackFromTuningStance();
}

// ---- Apply button ---------------------------------------------------------------------------------

void MainGarageManager::ShowCost(int price) {
  // This is the figure ApplyChanges charges, so the price on the labels and the price paid come
  // from the same value.
  currentCustomizationPrice = price;
  Write(customizationCostLabel, garage_texts::Amount(price));
  Write(customizationCostLabel1, garage_texts::Amount(price));
}

void MainGarageManager::OfferCustomization() {
  // A metal step offers nothing until a finish is chosen: there is no price to pay yet.
  if (currentCustomizationPrice <= 0) return;
  SetShown(installButton, true);
  SetShown(customizationCostParent, true);
}

void MainGarageManager::ConfirmationAskCustomization() {
  if (currentCustomizationPrice <= 0) return;  // nothing on offer
  Wallet wallet(Store(), M::currentPlayerName);
  // Only a check: no money is taken until ApplyChanges. When cash is short the dialog stays closed
  // and pendingCustomization_ keeps its old value.
  if (!wallet.CanAfford(Wallet::kCash, currentCustomizationPrice)) {
    NotEnoughCash();
    return;
  }
  // What "yes" will pay for: a later "yes" on another step (or on none) pays nothing.
  pendingCustomization_ = currentCustomizationName;
  if (GameObject* dialog = buyConfirmationParent.Get()) {
    dialog->SetActive(true);
    if (GameObject* pivot = buyConfirmationPivot.Get()) M::ScaleTweener(pivot);
  }
  // The dialog also has parts for car and map purchases; those are hidden and the customisation
  // part shown, so its buttons match what is being bought.
  SetShown(buyconfirmcaryes, false);
  SetShown(buyMapPart, false);
  SetShown(customizationDialogPart, true);
  Write(customizationDialogLabel, currentCustomizationName);
  SetActiveAllButtons(false);
  Write(buyPriceLabel, garage_texts::Amount(currentCustomizationPrice));
  Write(buyBankLabel, garage_texts::Amount(wallet.Balance(Wallet::kCash)));
  SetShown(diamondPriceConfirmationParent, false);
  SetShown(cashPriceConfirmationParent, true);
}

void MainGarageManager::BuyCustomizationYes() {
  // The dialog closes whether or not the purchase then goes through.
  SetShown(buyConfirmationParent, false);
  ApplyChanges();
}

void MainGarageManager::ApplyChanges() {
  SetShown(customizationDialogPart, false);
  // The name stored when the dialog opened must still be the current one. If it was opened for one
  // item and another has been selected since, the names differ and nothing is charged or stored.
  if (pendingCustomization_.empty() || pendingCustomization_ != currentCustomizationName) return;
  // Cleared before the charge, so one confirmation pays at most once: a second call stops at the
  // test above, and a refused payment needs a new confirmation.
  pendingCustomization_.clear();
  // The balance is tested again: it may have changed since the dialog opened.
  if (!Wallet(Store(), M::currentPlayerName).TryPurchase(Wallet::kCash, currentCustomizationPrice)) {
    NotEnoughCash();
    return;
  }
  // Runs after the payment so that the labels can pick up the new balance.
  UpdateMainLabels();
  if (currentMenu == S::kVisual) {
    // The stores are tried in turn, paint, vinyl, then wheels, and the first to return true ends
    // the search. Wheels come last and their result is not checked.
    if (StorePaintPurchase()) {
      // What was bought shows on every part it covers (full body paints hood, roof and spoiler too).
      if (StockCarProperties* record = scp.Get()) PaintSharedParts(*record, true);
    } else if (!StoreVinylPurchase()) {
      StoreWheelPurchase();
    }
  }
  // Reached only after a successful payment, and after the purchase has been stored, because the
  // back step repaints the car through SetPartColors. From "Paint" it lands on "PaintMain". A
  // refused payment returns earlier and leaves the player on the step.
  BackButton();
}

void MainGarageManager::PlayPaintSound() {
  // Without an audio source or a clip the call is silent and does nothing else.
  if (AudioSource* source = effectAudioSource.Get(); source && visualPaintClip) source->PlayOneShot(visualPaintClip);
}

// The strings are the names these operations are called by, so renaming a method must leave its
// string alone unless the callers change too.
void BindCustomizationOperations(OperationBinder<MainGarageManager>& b) {
  b.Add("OpenVisual", &MainGarageManager::OpenVisual);
  b.Add("ConfirmationAskCustomization", &MainGarageManager::ConfirmationAskCustomization);
  b.Add("BuyCustomizationYes", &MainGarageManager::BuyCustomizationYes);
  b.Add("ApplyChanges", &MainGarageManager::ApplyChanges);
}

}  // namespace cw::game
