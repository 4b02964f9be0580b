#pragma once
#include <string_view>
#include <vector>

#include "platform/core/game_object.h"

namespace cw {
class Button;
class Label;
}  // namespace cw

namespace cw::game {

// The market panel's diamond exchange: the wallet read-outs and diamonds-for-cash packs, each
// behind a confirmation. While a dialog is open every shop button is off.
class ShopManager : public Behaviour<ShopManager> {
 public:
  static constexpr std::string_view kTypeName = "ShopManager";
  // The refusal dialog's two texts: short of diamonds, or cash that would not fit under the cap.
  static constexpr std::string_view kNotEnoughTitle = "NOT ENOUGH DIAMONDS";
  static constexpr std::string_view kNotEnoughMessage =
      "You need more diamonds for this pack. Pick them up around the city while you drive.";
  static constexpr std::string_view kCashFullTitle = "CASH IS FULL";
  static constexpr std::string_view kCashFullMessage =
      "This pack's cash would not fit in your wallet. Spend some cash first; your diamonds stay yours.";

  int currentCash = 0;
  int currentDiamond = 0;
  int requiredDiamond = 0;  // the pack being asked about
  int cashToBuy = 0;

  Ref<Label> cashLabel;
  Ref<Label> diamondLabel;
  std::vector<Ref<Button>> allButtons;
  Ref<GameObject> confirmationParent;
  Ref<Label> confirmationLabel;
  Ref<GameObject> notEnoughDiamondParent;
  Ref<Label> notEnoughTitle;
  Ref<Label> notEnoughMessage;
  Ref<GameObject> background;  // the driving scene's map view shows it behind the panel

  void Awake() override;
  void OnEnable() override;

  void SetWalletValues();
  // Asks about pack `index` of kExchangeOffers.
  void AskOffer(int index);
  void AskConfirmation();
  void Confirm();
  void CloseConfirmation();
  void CloseNotEnoughDiamonds();
  void SetActiveAllButtons(bool enabled);

  static void BindOperations(OperationBinder<ShopManager>& b) {
    b.Add("SetWalletValues", &ShopManager::SetWalletValues);
    b.Add("AskOffer", &ShopManager::AskOffer);
    b.Add("AskConfirmation", &ShopManager::AskConfirmation);
    b.Add("Confirm", &ShopManager::Confirm);
    b.Add("CloseConfirmation", &ShopManager::CloseConfirmation);
    b.Add("CloseNotEnoughDiamonds", &ShopManager::CloseNotEnoughDiamonds);
    b.Add("SetActiveAllButtons", &ShopManager::SetActiveAllButtons);
  }

 private:
  int StoredCash() const;
  int StoredDiamond() const;
  void ShowNotEnough();
  void ShowCashFull();
  void ShowRefusal(std::string_view title, std::string_view message);
  bool CashWouldOverflow() const;
};

}  // namespace cw::game
