// The upgrade screen: six performance upgrades, one level at a time, for cash.
#include <algorithm>

#include "game/cameras/camera_rotate_around_object.h"
#include "game/car/catalogue_record.h"
#include "game/car/stock_car_properties.h"
#include "game/core/profile_store.h"
#include "game/core/the_manager.h"
#include "game/core/wallet.h"
#include "game/garage/garage_texts.h"
#include "game/garage/main_garage_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace cw::game {

namespace {
using M = TheManager;

constexpr float kInstallClipVolume = 0.5f;
constexpr float kUpgradeClipVolume = 0.7f;

void SetShown(GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}
}  // namespace

struct MainGarageManager::UpgradeSlot {
  StoredKey<KeyKind::Int> key;
  int* level;  // TheManager's loaded level
  int unit;
  int maxLevel;
  Label* levelLabel;
  Label* priceLabel;
  Image* fillCircle;
  GameObject* maxObject;
  Button* button;
};

std::array<MainGarageManager::UpgradeSlot, 6> MainGarageManager::UpgradeSlots() {
  return {{
      {keys::CurrentEngineLevel, &M::currentEngineLevel, enginePriceUnit, engineMaxLevel, engineLevelLabel.Get(),
       enginePriceLabel.Get(), engineFillCircle.Get(), engineMaxObject.Get(), engineButton.Get()},
      {keys::CurrentTurboLevel, &M::currentTurboLevel, turboPriceUnit, turboMaxLevel, turboLevelLabel.Get(),
       turboPriceLabel.Get(), turboFillCircle.Get(), turboMaxObject.Get(), turboButton.Get()},
      {keys::CurrentTireLevel, &M::currentTireLevel, tiresPriceUnit, tiresMaxLevel, tiresLevelLabel.Get(),
       tiresPriceLabel.Get(), tiresFillCircle.Get(), tiresMaxObject.Get(), tiresButton.Get()},
      {keys::CurrentTransmissionLevel, &M::currentTransmissionLevel, transmissionPriceUnit, transmissionMaxLevel,
       transmissionLevelLabel.Get(), transmissionPriceLabel.Get(), transmissionFillCircle.Get(),
       transmissionMaxObject.Get(), transmissionButton.Get()},
      {keys::CurrentNitroLevel, &M::currentNitroLevel, nitroPriceUnit, nitroMaxLevel, nitroLevelLabel.Get(),
       nitroPriceLabel.Get(), nitroFillCircle.Get(), nitroMaxObject.Get(), nitroButton.Get()},
      {keys::CurrentSuspensionLevel, &M::currentSuspensionLevel, suspensionPriceUnit, suspensionMaxLevel,
       suspensionLevelLabel.Get(), suspensionPriceLabel.Get(), suspensionFillCircle.Get(), suspensionMaxObject.Get(),
       suspensionButton.Get()},
  }};
}

void MainGarageManager::OpenUpgrade() {
  if (!IsOwned(currentCarID)) return;  // the button stands only under an owned car
  ChangeTitle(std::string(garage_texts::kUpgradeTitle));
  ProfileStore(Store()).Set(keys::CurrentCarID, currentCarID);
  if (GameObject* orbitButton = cameraRotateButton.Get()) orbitButton->SetActive(false);
  M::GetCurrentCarValues(engine(), true);
  currentMenu = std::string(garage_states::kUpgrade);

  UpgradePreset();

  SetShown(upgradeParent.Get(), true);
  SetShown(selectCarParent.Get(), false);
  SetShown(topLeftButtonsParent.Get(), false);
  SetShown(carsMenuParent.Get(), false);
  DockCarCard(false);
  SetShown(mainButtonsPivot.Get(), false);
  SetShown(backButtonObject.Get(), true);

  M::GetCurrentPerformanceValues(engine());
  for (const UpgradeSlot& slot : UpgradeSlots()) ShowUpgrade(slot, *slot.level);
}

// An edited profile may hold any level; prices and the screen read it as 0..max (the key is left as it is),
// so a level below 0 is never a free or paying upgrade and one above the top is shown as the top.
int MainGarageManager::ClampedLevel(const UpgradeSlot& slot, int stored) {
  return std::clamp(stored, 0, std::max(0, slot.maxLevel));
}

void MainGarageManager::ShowUpgrade(const UpgradeSlot& slot, int storedLevel) {
  const int level = ClampedLevel(slot, storedLevel);
  if (slot.levelLabel) slot.levelLabel->text = std::to_string(level);
  if (slot.fillCircle)
    slot.fillCircle->SetFillAmount(slot.maxLevel > 0 ? static_cast<float>(level) / slot.maxLevel : 1.0f);
  const bool maxed = level >= slot.maxLevel;
  SetShown(slot.maxObject, maxed);
  if (slot.button) slot.button->interactable = !maxed;
  if (slot.priceLabel)
    slot.priceLabel->text = garage_texts::Amount(Wallet::UpgradePrice(slot.unit, level, M::currentCarLevel));
}

void MainGarageManager::BuyUpgradeLevel(const UpgradeSlot& slot) {
  // Sold only for the car on show, and only if the player owns it. The level and the car level are
  // read again here: the car on show may have changed since the screen was filled.
  if (!IsOwned(currentCarID)) return;
  ProfileStore profile(Store());
  const int level = ClampedLevel(slot, profile.GetForCar(currentCarID, slot.key));
  // The button is off at the top level; nothing sells a level past it.
  if (level >= slot.maxLevel) return;
  const StockCarProperties* record = FindCatalogueRecord(engine().resources(), currentCarID);
  const int carLevel = record ? record->requiredLevel : 1;  // the same rule as the current car's values
  const int32_t price = Wallet::UpgradePrice(slot.unit, level, carLevel);
  currentCustomizationPrice = price;
  Wallet wallet(Store(), M::currentPlayerName);
  if (!wallet.TryPurchase(Wallet::kCash, price)) {
    OpenMarket();
    return;
  }
  profile.SetForCar(currentCarID, slot.key, level + 1);
  if (M::currentCarID == currentCarID) *slot.level = level + 1;

  UpgradePerformanceVisual(nullptr);
  ShowUpgrade(slot, level + 1);
  UpdatePerformanceBars();
  UpdateMainLabels();
}

void MainGarageManager::UpgradeEngine() { BuyUpgradeLevel(UpgradeSlots()[0]); }
void MainGarageManager::UpgradeTurbo() { BuyUpgradeLevel(UpgradeSlots()[1]); }
void MainGarageManager::UpgradeTires() { BuyUpgradeLevel(UpgradeSlots()[2]); }
void MainGarageManager::UpgradeTransmission() { BuyUpgradeLevel(UpgradeSlots()[3]); }
void MainGarageManager::UpgradeNitro() { BuyUpgradeLevel(UpgradeSlots()[4]); }
void MainGarageManager::UpgradeSuspension() { BuyUpgradeLevel(UpgradeSlots()[5]); }

void MainGarageManager::UpgradePerformanceVisual(GameObject* /*pos*/) {
  if (AudioSource* effects = effectAudioSource.Get(); effects && !installPartClips.empty()) {
    const int any = gameObject().scene()->random().Range(0, static_cast<int>(installPartClips.size()));
    if (const auto& clip = installPartClips[static_cast<size_t>(any)]) effects->PlayOneShot(clip, kInstallClipVolume);
  }
  if (AudioSource* click = clickAudioSource.Get(); click && upgradeClip)
    click->PlayOneShot(upgradeClip, kUpgradeClipVolume);
  // A short flash over the screen; its tween ends by calling DisableUpgradeVisual.
  if (GameObject* effect = upgradeEffectParent.Get()) {
    M::AlphaTweener(effect);
    effect->SetActive(true);
  }
}

void MainGarageManager::DisableUpgradeVisual() { SetShown(upgradeEffectParent.Get(), false); }

void BindUpgradeOperations(OperationBinder<MainGarageManager>& b) {
  b.Add("OpenUpgrade", &MainGarageManager::OpenUpgrade);
  b.Add("UpgradeEngine", &MainGarageManager::UpgradeEngine);
  b.Add("UpgradeTurbo", &MainGarageManager::UpgradeTurbo);
  b.Add("UpgradeTires", &MainGarageManager::UpgradeTires);
  b.Add("UpgradeTransmission", &MainGarageManager::UpgradeTransmission);
  b.Add("UpgradeNitro", &MainGarageManager::UpgradeNitro);
  b.Add("UpgradeSuspension", &MainGarageManager::UpgradeSuspension);
  b.Add("UpgradePerformanceVisual", &MainGarageManager::UpgradePerformanceVisual);
  b.Add("DisableUpgradeVisual", &MainGarageManager::DisableUpgradeVisual);
}

}  // namespace cw::game
