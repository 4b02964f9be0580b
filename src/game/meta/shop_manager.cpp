/*
 * Trades diamonds for cash in two steps. AskOffer copies a pack into requiredDiamond and
 * cashToBuy, then AskConfirmation opens either the question or a refusal. Confirm works from those
 * same two fields, so they must still hold the pack when it runs, and it repeats the checks before
 * paying. Balances are read through a Wallet built on the store for the current player, so the
 * labels need SetWalletValues after a change. Opening a dialog turns the shop buttons off; closing
 * it or paying turns them on again.
 */
#include "game/meta/shop_manager.h"

#include <cstdint>
#include <limits>
#include <string>

#include "game/core/profile_store.h"
#include "game/core/ref_setters.h"
#include "game/core/the_manager.h"
#include "game/core/wallet.h"
#include "game/meta/exchange_offers.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "platform/ui/format.h"
#include "platform/ui/label.h"

namespace cw::game {

namespace {
// Both fields start at 0, so this also catches a confirmation asked for before a pack was picked.
bool IsPack(int requiredDiamond, int cashToBuy) { return requiredDiamond > 0 && cashToBuy > 0; }

}  // namespace

void ShopManager::Awake() { TheManager::shopManager = this; }

void ShopManager::OnEnable() { SetWalletValues(); }

void ShopManager::SetWalletValues() {
  if (Label* l = cashLabel.Get()) l->text = FormatNumber(StoredCash(), "n0");
  if (Label* l = diamondLabel.Get()) l->text = FormatNumber(StoredDiamond(), "n0");
}

// The index is checked before either field changes, so a bad one leaves the pack chosen earlier in
// place.
void ShopManager::AskOffer(int index) {
  if (index < 0 || static_cast<size_t>(index) >= kExchangeOffers.size()) {
    LogWarning("market: there is no exchange pack {}", index);
    return;
  }
  requiredDiamond = kExchangeOffers[static_cast<size_t>(index)].requiredDiamond;
  cashToBuy = kExchangeOffers[static_cast<size_t>(index)].cashToBuy;
  AskConfirmation();
}

// Also bound as an operation of its own, so it checks the pack fields itself instead of relying on
// AskOffer.
void ShopManager::AskConfirmation() {
  if (!IsPack(requiredDiamond, cashToBuy)) {
    LogWarning("market: an exchange of {} diamonds for {} cash is not a pack; nothing asked", requiredDiamond,
               cashToBuy);
    return;
  }
  currentDiamond = StoredDiamond();
  if (currentDiamond < requiredDiamond) {
    ShowNotEnough();
  } else if (CashWouldOverflow()) {
    ShowCashFull();
  } else {
    if (Label* l = confirmationLabel.Get())
      l->text = "Are you sure you wish to get " + FormatNumber(cashToBuy, "n0") + " Cash in exchange for " +
                FormatNumber(requiredDiamond, "n0") + " Diamonds?";
    SetShown(confirmationParent, true);
  }
  // Reached with a dialog open in each of the three cases, so the buttons go off whichever one was
  // shown.
  SetActiveAllButtons(false);
}

void ShopManager::Confirm() {
  KeyValueStore* store = engine().services().store;
  if (!store) return;
  // Hidden before the checks, so a refusal below does not open on top of the question.
  SetShown(confirmationParent, false);
  // Both balances are read again here: diamonds earned or spent while the question was open
  // count, and the pack is paid from what the player holds now.
  currentCash = StoredCash();
  currentDiamond = StoredDiamond();
  if (!IsPack(requiredDiamond, cashToBuy)) {
    SetActiveAllButtons(true);
    return;
  }
  // Cash past the cap would be lost while the diamonds are taken: refused before anything is paid.
  if (CashWouldOverflow()) {
    ShowCashFull();
    SetWalletValues();
    return;
  }
  Wallet wallet(*store, TheManager::currentPlayerName);
  // Diamonds go first and cash follows only on success, so a failed purchase adds no cash.
  if (!wallet.TryPurchase(Wallet::kDiamond, requiredDiamond)) {
    ShowNotEnough();
    SetWalletValues();
    return;
  }
  wallet.Add(Wallet::kCash, cashToBuy);
  SetActiveAllButtons(true);
  SetWalletValues();
}

// Leaves the balances and the chosen pack as they are; only the dialog and the buttons change.
void ShopManager::CloseConfirmation() {
  SetActiveAllButtons(true);
  SetShown(confirmationParent, false);
}

void ShopManager::CloseNotEnoughDiamonds() {
  SetActiveAllButtons(true);
  SetShown(notEnoughDiamondParent, false);
}

void ShopManager::SetActiveAllButtons(bool enabled) {
  for (const Ref<Button>& b : allButtons)
    if (Button* button = b.Get()) button->interactable = enabled;
}

// Balances as the player has them to spend: an edited profile's negative balance counts as 0.
int ShopManager::StoredCash() const {
  KeyValueStore* store = engine().services().store;
  return store ? Wallet(*store, TheManager::currentPlayerName).Spendable(Wallet::kCash) : 0;
}

int ShopManager::StoredDiamond() const {
  KeyValueStore* store = engine().services().store;
  return store ? Wallet(*store, TheManager::currentPlayerName).Spendable(Wallet::kDiamond) : 0;
}

// The sum is made in 64 bits so that it cannot wrap before the comparison. With 2,147,480,000
// cash, the 15,000 pack gives 2,147,495,000, which is over the int32 limit of 2,147,483,647, so it
// is refused.
bool ShopManager::CashWouldOverflow() const {
  return static_cast<int64_t>(StoredCash()) + cashToBuy > std::numeric_limits<int32_t>::max();
}

void ShopManager::ShowNotEnough() { ShowRefusal(kNotEnoughTitle, kNotEnoughMessage); }

void ShopManager::ShowCashFull() {
  LogInfo("market: {} cash would pass the cap; the exchange is refused and no diamond is taken", cashToBuy);
  ShowRefusal(kCashFullTitle, kCashFullMessage);
}

// One dialog serves both refusals, so its title and message are rewritten each time; otherwise the
// text of the previous refusal would stay.
void ShopManager::ShowRefusal(std::string_view title, std::string_view message) {
  if (Label* l = notEnoughTitle.Get()) l->text = std::string(title);
  if (Label* l = notEnoughMessage.Get()) l->text = std::string(message);
  SetShown(notEnoughDiamondParent, true);
  SetActiveAllButtons(false);
}

}  // namespace cw::game
