// The dealership: choosing, buying and granting cars, and a new car's stored defaults.
#include "game/car/stock_car_properties.h"
#include "game/core/profile_keys.h"
#include "game/core/profile_store.h"
#include "game/core/ref_setters.h"
#include "game/core/the_manager.h"
#include "game/core/wallet.h"
#include "game/garage/garage_texts.h"
#include "game/garage/main_garage_manager.h"
#include "game/meta/reward_car.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/ui/label.h"

namespace cw::game {

namespace {
using M = TheManager;

constexpr float kStockPanelSoftness = 0.97f;
constexpr Color kWhite{1, 1, 1, 1};

}  // namespace

// BuyCar, CarBuy and BuyCarYes ask here for the currency, so the affordability check, the balance
// in the dialog and the final charge agree on one purse.
std::string_view MainGarageManager::CurrencyOf(const StockCarProperties& record) const {
  return record.diamondPrice ? Wallet::kDiamond : Wallet::kCash;
}

// ---- Choosing a car -------------------------------------------------------------------------------

void MainGarageManager::SelectCar(int a) {
  currentDirection = a;
  UpdateShowingCar();
  BackToPhoto();
}

// The arrows step one car along the showroom and wrap round at its ends.
void MainGarageManager::LeftRightcar(int leftright) {
  const int count = static_cast<int>(cars.size());
  // An empty showroom would make the remainder below divide by zero.
  if (count == 0) return;
  // The lowest bit gives the direction: an odd argument steps forward, an even one steps back.
  const int step = (leftright & 1) ? 1 : -1;
  // Adding count before the second remainder keeps the index from going negative. With five cars,
  // stepping back from car 0 gives -1 % 5 = -1, then 4; stepping forward from car 4 gives 5 % 5 =
  // 0, and stays 0.
  currentDirection = ((currentCarNumber + step) % count + count) % count;
  UpdateShowingCar();
}

// Turns the shown record in scp into the current car: the id goes to the profile and to
// currentCarID before the first menu opens.
void MainGarageManager::SelectCarButton() {
  StockCarProperties* record = scp.Get();
  if (!record) return;
  // The button only stands where a car is owned; a call on any other car must not make it current.
  if (!IsOwned(record->carID)) {
    LogWarning("car \"{}\" is not owned; it cannot be selected", record->carID);
    return;
  }
  ProfileStore(Store()).Set(keys::CurrentCarID, record->carID);
  currentCarID = record->carID;
  OpenFirstMenu();
}

void MainGarageManager::OpenCars() {
  SetShown(driveParent, false);
  SetShown(carsMenuParent, true);
  SetShown(selectCarParent, true);
  SetShown(mainButtonsPivot, true);
  SetShown(topLeftButtonsParent, true);
  DockCarCard(true);
  CarListPreset();
  // ConfirmYes picks its action by currentMenu, so the car list has to run under the garage state
  // for a confirmed dialog to reach BuyCarYes.
  currentMenu = std::string(garage_states::kGarage);
}

// ---- Buying ---------------------------------------------------------------------------------------

void MainGarageManager::BuyCar() {
  StockCarProperties* record = scp.Get();
  if (!record || IsOwned(record->carID)) return;
  // A player who is short of money is sent to the market without seeing the dialog; otherwise
  // CarBuy opens it. Nothing is charged at this stage.
  if (!Wallet(Store(), M::currentPlayerName).CanAfford(CurrencyOf(*record), currentPrice)) {
    NotEnoughCash();
    return;
  }
  CarBuy();
}

// Fills and opens the confirmation dialog for the record in scp. No money moves here: the purchase
// happens in BuyCarYes, once ConfirmYes is called in the garage state.
void MainGarageManager::CarBuy() {
  StockCarProperties* record = scp.Get();
  if (!record) return;
  // The car panel lives in the shared dialog, which must be up for it to show.
  if (GameObject* dialog = buyConfirmationParent.Get()) {
    dialog->SetActive(true);
    if (GameObject* pivot = buyConfirmationPivot.Get()) M::ScaleTweener(pivot);
  }
  SetShown(buyconfirmcaryes, true);
  // Customisation and map purchases have their own parts in the same dialog, so these are hidden
  // to leave the car panel alone.
  SetShown(customizationDialogPart, false);
  SetShown(buyMapPart, false);
  Write(buyCarNameLabel, garage_texts::CarName(*record));
  const std::string price = garage_texts::Amount(currentPrice);
  const std::string bank = garage_texts::Amount(Wallet(Store(), M::currentPlayerName).Balance(CurrencyOf(*record)));
  if (record->diamondPrice) {
    Write(diamondConfirmPriceLabel, price);
    Write(diamondConfirmBankLabel, bank);
    SetShown(diamondPriceConfirmationParent, true);
    SetShown(cashPriceConfirmationParent, false);
  } else {
    Write(buyPriceLabel, price);
    Write(buyBankLabel, bank);
    SetShown(cashPriceConfirmationParent, true);
    SetShown(diamondPriceConfirmationParent, false);
  }
}

// Looks the record up again from currentCarNumber and repeats the ownership test before taking
// money. Payment comes first and ownership second, so a refused purchase leaves with no car
// granted and no defaults written.
void MainGarageManager::BuyCarYes() {
  StockCarProperties* record = RecordOf(currentCarNumber);
  if (!record || IsOwned(record->carID)) return;
  scp = record;
  Wallet wallet(Store(), M::currentPlayerName);
  // The balance may have changed since the dialog opened; a purchase is only ever paid in full.
  if (!wallet.TryPurchase(CurrencyOf(*record), record->price)) {
    NotEnoughCash();
    return;
  }

  Store().SetInt(CarOwnedKey(record->carID), 1);
  ProfileStore(Store()).Set(keys::CurrentCarID, record->carID);
  carSelectToBack = record->carID;
  // Set before SetCarPrefs, which uses currentCarID as the key for what it stores and returns at
  // once while it is empty.
  currentCarID = record->carID;
  SetCarPrefs();
  M::GetCurrentCarValues(engine(), true);

  SetShown(openMapsButton, true);
  // The lock list may be shorter than the car list. A negative index fails this test too, since
  // the cast turns it into a very large number.
  if (static_cast<size_t>(currentCarNumber) < carsLockImage.size())
    SetShown(carsLockImage[static_cast<size_t>(currentCarNumber)], false);
  SetShown(carLockedParent, false);
  SetShown(buyconfirmcaryes, false);
  SetShown(carDashboardParent, true);
  SetShown(carOwnedParent, false);  // it is the current car now
  // A new car's statistics start at zero, in the units the labels always show.
  Write(totalDriveLabel, garage_texts::Distance(0, M::currentDistanceUnit));
  Write(bestDriftLabel, garage_texts::Metres(0));
  Write(bestJumpLabel, garage_texts::Metres(0));
  UpdateMainLabels();
  SetShown(customizationButtonsParent, true);
  SetShown(upgradeButton, true);
  if (AudioSource* source = effectAudioSource.Get(); source && carPurchasedClip) source->PlayOneShot(carPurchasedClip);
}

// Declining closes the dialog with its three parts, forgets the pending customisation so it cannot
// be carried into a later confirmation, and turns the buttons back on.
void MainGarageManager::BuyNo() {
  SetShown(buyConfirmationParent, false);
  SetShown(buyconfirmcaryes, false);
  SetShown(customizationDialogPart, false);
  SetShown(buyMapPart, false);
  pendingCustomization_.clear();
  SetActiveAllButtons(true);
}

void MainGarageManager::NotEnoughCash() {
  OpenMarket();
  SetShown(buyConfirmationParent, false);
}

// ---- Granting a car -------------------------------------------------------------------------------

void MainGarageManager::DailyRewardBtn(int a) {
  StockCarProperties* record = RecordOf(a);
  if (!record) {
    LogWarning("the daily reward names showroom car {}, which does not exist", a);
    return;
  }
  // A car the player already has keeps what was paid for on it.
  const bool isNew = GrantRewardCar(Store(), record->carID);
  carSelectToBack = record->carID;
  currentCarID = record->carID;
  if (isNew) {
    // SetCarPrefs takes its record from scp, so the reward car is put there for the call and the
    // shown car is put back afterwards. Without the swap the new car would be stored with the
    // shown car's stock values.
    StockCarProperties* shown = scp.Get();
    scp = record;
    SetCarPrefs();
    scp = shown;
  }
  M::GetCurrentCarValues(engine(), true);
  if (static_cast<size_t>(a) < carsLockImage.size()) SetShown(carsLockImage[static_cast<size_t>(a)], false);
  SetShown(carLockedParent, false);
  // The new car goes on show.
  currentDirection = a;
  UpdateShowingCar();
}

// ---- A new car's defaults -------------------------------------------------------------------------

void MainGarageManager::SetCarPrefs() {
  // Writes the stock look and setup under the id in currentCarID, with values from scp; callers
  // must make both name the same car. Existing values are overwritten without a check, so it
  // belongs right after a car is newly acquired, as in BuyCarYes.
  StockCarProperties* record = scp.Get();
  if (!record || currentCarID.empty()) return;
  ProfileStore p(Store());
  const std::string& car = currentCarID;
  p.SetForCar(car, keys::CurrentSpoilerID, "010");
  p.SetForCar(car, keys::CurrentRoofScoopID, "010");
  p.SetForCar(car, keys::CurrentTireSizeID, record->stockTireSizeID);
  p.SetForCar(car, keys::CurrentTireType, "Standard");
  p.SetForCar(car, keys::CurrentRimID, record->stockRimID);
  p.SetForCar(car, keys::CurrentBodyColor, record->stockColor);
  p.SetForCar(car, keys::CurrentHoodColor, record->stockColor);
  p.SetForCar(car, keys::CurrentRoofColor, record->stockColor);
  p.SetForCar(car, keys::CurrentSpoilerColor, record->stockColor);
  p.SetForCar(car, keys::CurrentCaliperColor, record->stockCaliperColor);
  p.SetForCar(car, keys::CurrentVinylType, "Plain");
  // A record with no textures, or with a null first one, stores an empty vinyl name instead of
  // dereferencing it.
  const bool hasVinyl = !record->texture.empty() && record->texture.front();
  p.SetForCar(car, keys::CurrentVinylName, hasVinyl ? record->texture.front()->name() : std::string());
  p.SetForCar(car, keys::CurrentVinylColor, kWhite);
  p.SetForCar(car, keys::CurrentWindowStickerColor, kWhite);
  p.SetForCar(car, keys::CurrentWindowStickerID, "000");
  p.SetForCar(car, keys::CurrentWindowStickerType, "First");
  p.SetForCar(car, keys::CurrentRimColor, record->stockRimColor);
  p.SetForCar(car, keys::CurrentTireSideID, "010");
  for (auto key : {keys::CurrentBodySoftness, keys::CurrentSpoilerSoftness, keys::CurrentHoodSoftness,
                   keys::CurrentRoofSoftness, keys::CurrentCaliperSoftness})
    p.SetForCar(car, key, kStockPanelSoftness);
  for (auto key : {keys::CurrentBodyMetallic, keys::CurrentSpoilerMetallic, keys::CurrentHoodMetallic,
                   keys::CurrentRoofMetallic, keys::CurrentCaliperMetallic})
    p.SetForCar(car, key, 0.0f);
  p.SetForCar(car, keys::CurrentRimSoftness, record->stockRimSoftness);
  p.SetForCar(car, keys::CurrentRimMetallic, record->stockRimMetallic);
  p.SetForCar(car, keys::CurrentWindowColor, record->stockWindowColor);
  p.SetForCar(car, keys::CurrentBuildType, "Street");
  p.SetForCar(car, keys::CurrentWeight, record->weight);
  p.SetForCar(car, keys::CurrentSuspensionHeightValue, record->stockSuspensionHeight);
  p.SetForCar(car, keys::CurrentCamberValue, record->stockCamber);
  p.SetForCar(car, keys::StockCarViewDistance, record->stockCarViewDistance);
  p.SetForCar(car, keys::CurrentCarPointMultiplier, record->stockLevelPointMultiplier);
}

}  // namespace cw::game
