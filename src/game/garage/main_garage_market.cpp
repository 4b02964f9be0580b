// The currency labels and the market panel.
#include "game/core/profile_keys.h"
#include "game/core/ref_setters.h"
#include "game/core/the_manager.h"
#include "game/core/wallet.h"
#include "game/driving/market_parent.h"
#include "game/garage/garage_texts.h"
#include "game/garage/main_garage_manager.h"
#include "platform/core/engine.h"
#include "platform/render/blur_effect.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace cw::game {

namespace {
using M = TheManager;
constexpr size_t kWrittenDiamondLabels = 4;

}  // namespace

void MainGarageManager::UpdateMainLabels() {
  Wallet wallet(Store(), M::currentPlayerName);
  if (wallet.Balance(Wallet::kCash) < 0) Store().SetInt(PlayerKey(M::currentPlayerName, Wallet::kCash), 0);
  const std::string cash = garage_texts::Amount(wallet.Balance(Wallet::kCash));
  const std::string diamonds = garage_texts::Amount(wallet.Spendable(Wallet::kDiamond));  // shown as 0 when below
  Write(cashLabel, cash);
  for (const Ref<Label>& label : cas) Write(label, cash);
  Write(diamondLabel, diamonds);
  for (size_t i = 0; i < diam.size() && i < kWrittenDiamondLabels; ++i) Write(diam[i], diamonds);
  RefreshStoreWarning();
}

// A balance the player sees must be one that is kept: when the profile cannot be written (or was
// restored), say so once per change of the store's health, and take the warning down once saving
// works again.
void MainGarageManager::Update() {
  RefreshStoreWarning();
  RefreshDisplayToggles();
}

void MainGarageManager::RefreshStoreWarning() {
  const StoreHealth& health = Store().Health();
  if (health.generation == shownStoreGeneration_) return;
  shownStoreGeneration_ = health.generation;
  std::string_view text;
  switch (health.status) {
    case StoreStatus::Ok: {
      Label* label = mainWarningLabel.Get();
      if (!storeWarningText_.empty() && label != nullptr && label->text == storeWarningText_) {
        SetShown(mainWarningParent, false);
      }
      storeWarningText_.clear();
      return;
    }
    case StoreStatus::CommitFailing:
      text = garage_texts::kSaveFailing;
      break;
    case StoreStatus::RecoveredFromBackup:
      text = garage_texts::kRecoveredFromBackup;
      break;
    case StoreStatus::StartedFresh:
      text = garage_texts::kStartedFresh;
      break;
  }
  storeWarningText_.assign(text);
  MainWarning(storeWarningText_);
}

void MainGarageManager::UpdateKMLabels() {
  for (const Ref<Label>& label : mapKMLabels) Write(label, M::currentDistanceUnit);
  for (const Ref<Label>& label : KMLabels) Write(label, M::currentDistanceUnit);
}

// The shop's market panel, made once per run and kept across scenes, stands in for the scene's own
// placeholder when the game has it.
void MainGarageManager::AttachMarketPanel() {
  if (!engine().resources().Exists(MarketParent::kTemplatePath)) return;
  GameObject* market = MarketParent::Instance(engine());
  if (!market) return;
  if (GameObject* placeholder = storePanel.Get(); placeholder && placeholder != market) engine().Destroy(placeholder);
  storePanel = market;
}

// Every way into the market comes here, so the market panel (the shop's, or the placeholder while
// there is none) is opened in one place.
void MainGarageManager::OpenMarket() {
  GameObject* panel = storePanel.Get();
  if (!panel) return;
  if (panel == M::marketParent.Get()) {
    MarketParent::Open(engine());
    return;
  }
  M::AlphaTweener(panel);
  panel->SetActive(true);
}

void MainGarageManager::CloseMarket() {
  UpdateMainLabels();
  SetShown(M::marketParent, false);
  SetShown(storePanel, false);
  DisableBlur();
  SetShown(mainMenuParent, true);
}

void MainGarageManager::DisableBlur() {
  if (Camera* camera = mainCamera.Get()) {
    camera->targetTexture = nullptr;
    camera->SetEnabled(true);
  }
  SetShown(renderedTextureObject, false);
  SetBlur(false);
}

void MainGarageManager::SetActiveAllButtons(bool active) {
  if (Button* b = openMarketButton.Get()) b->interactable = active;
}

void MainGarageManager::ClosePurchased() {
  SetShown(purchasedCarParent, false);
  SetActiveAllButtons(true);
}

void BindMarketOperations(OperationBinder<MainGarageManager>& b) {
  b.Add("OpenMarket", &MainGarageManager::OpenMarket);
  b.Add("CloseMarket", &MainGarageManager::CloseMarket);
  b.Add("DisableBlur", &MainGarageManager::DisableBlur);
  b.Add("SetActiveAllButtons", &MainGarageManager::SetActiveAllButtons);
  b.Add("ClosePurchased", &MainGarageManager::ClosePurchased);
}

}  // namespace cw::game
