// The diamond exchange: packs behind a confirmation, balances read again when confirming.
#include "game/meta/shop_manager.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine_fixture.h"
#include "game/core/the_manager.h"
#include "game/meta/exchange_offers.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace cw::testing {
namespace {

using game::kExchangeOffers;

class Exchange : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The player name is static and may be left over from another test. It is cleared because the
    // helpers below read the balances without a prefix.
    game::TheManager::currentPlayerName.clear();
    LoadScene([this](Scene& s) {
      GameObject* root = s.CreateObject("Market");
      shop = root->AddComponent<game::ShopManager>();
      shop->cashLabel = root->CreateChild("Cash")->AddComponent<Label>();
      shop->diamondLabel = root->CreateChild("Diamond")->AddComponent<Label>();
      for (int i = 0; i < 4; ++i)
        shop->allButtons.push_back(root->CreateChild("B" + std::to_string(i))->AddComponent<Button>());
      GameObject* confirmation = root->CreateChild("Confirmation");
      shop->confirmationParent = confirmation;
      shop->confirmationLabel = confirmation->CreateChild("Question")->AddComponent<Label>();
      confirmation->SetActive(false);
      shop->notEnoughDiamondParent = root->CreateChild("NotEnough");
      shop->notEnoughDiamondParent->SetActive(false);
    });
  }

  int Cash() const { return store.GetInt("Cash"); }
  int Diamond() const { return store.GetInt("Diamond"); }
  bool Asking() const { return shop->confirmationParent->activeSelf(); }
  bool NotEnough() const { return shop->notEnoughDiamondParent->activeSelf(); }
  // A mixed state fails for both arguments, so AllButtons(false) means that each button is
  // blocked, not merely that one of them is.
  bool AllButtons(bool interactable) const {
    for (auto& b : shop->allButtons)
      if (b->interactable != interactable) return false;
    return true;
  }

  game::ShopManager* shop = nullptr;
};

TEST_F(Exchange, RegistersItselfAndShowsTheWalletWhenEnabled) {
  EXPECT_EQ(game::TheManager::shopManager.Get(), shop);
  store.SetInt("Cash", 1234567);
  store.SetInt("Diamond", 1200);
  // The balances were written after the scene was loaded, so the object is switched off and on to
  // make the shop read them again for its labels.
  shop->gameObject().SetActive(false);
  shop->gameObject().SetActive(true);
  EXPECT_EQ(shop->cashLabel->text, "1,234,567");
  EXPECT_EQ(shop->diamondLabel->text, "1,200");
}

TEST_F(Exchange, AnExactBalanceIsEnough) {
  store.SetInt("Cash", 1000);
  store.SetInt("Diamond", 10);
  shop->AskOffer(0);
  ASSERT_TRUE(Asking());
  EXPECT_FALSE(NotEnough());
  EXPECT_EQ(shop->confirmationLabel->text, "Are you sure you wish to get 2,500 Cash in exchange for 10 Diamonds?");
  // The pack buttons are blocked while a dialog is open, so a second pack cannot be chosen behind
  // the question.
  EXPECT_TRUE(AllButtons(false));

  shop->Confirm();
  EXPECT_EQ(Diamond(), 0);
  // 1000 + 2500 for the pack; the whole 10 diamonds are used up.
  EXPECT_EQ(Cash(), 3500);
  EXPECT_FALSE(Asking());
  EXPECT_TRUE(AllButtons(true));
  EXPECT_EQ(shop->cashLabel->text, "3,500");
  EXPECT_EQ(shop->diamondLabel->text, "0");
}

TEST_F(Exchange, OneDiamondShortOpensTheNotEnoughDialog) {
  for (size_t i = 0; i < kExchangeOffers.size(); ++i) {
    store.SetInt("Cash", 50);
    // One less than the price, the nearest balance that must be refused; together with the exact
    // balance above this fixes the limit.
    store.SetInt("Diamond", kExchangeOffers[i].requiredDiamond - 1);
    shop->AskOffer(static_cast<int>(i));
    EXPECT_TRUE(NotEnough()) << i;
    EXPECT_FALSE(Asking()) << i;
    EXPECT_TRUE(AllButtons(false)) << i;
    shop->CloseNotEnoughDiamonds();
    EXPECT_FALSE(NotEnough()) << i;
    EXPECT_TRUE(AllButtons(true)) << i;
    EXPECT_EQ(Cash(), 50) << i;
    EXPECT_EQ(Diamond(), kExchangeOffers[i].requiredDiamond - 1) << i;
  }
}

TEST_F(Exchange, CancelChangesNothing) {
  store.SetInt("Cash", 700);
  store.SetInt("Diamond", 300);
  shop->AskOffer(2);
  ASSERT_TRUE(Asking());
  shop->CloseConfirmation();
  EXPECT_FALSE(Asking());
  EXPECT_TRUE(AllButtons(true));
  EXPECT_EQ(Cash(), 700);
  EXPECT_EQ(Diamond(), 300);
}

TEST_F(Exchange, DiamondsEarnedWhileAskingAreKept) {
  store.SetInt("Diamond", 50);
  shop->AskOffer(1);
  store.SetInt("Diamond", 53);  // picked up while the question was open
  shop->Confirm();
  // Confirm subtracts from the balance as it stands now: 53 - 50 = 3. Working from the 50 seen
  // when the question opened would lose the three picked up since.
  EXPECT_EQ(Diamond(), 3);
  EXPECT_EQ(Cash(), 15000);
}

TEST_F(Exchange, DiamondsSpentWhileAskingNeverTakeTheBalanceBelowZero) {
  store.SetInt("Cash", 10);
  store.SetInt("Diamond", 50);
  shop->AskOffer(1);
  store.SetInt("Diamond", 20);
  shop->Confirm();
  // 20 - 50 would be -30, so the exchange is refused as a whole and the cash stays too. The
  // question gives way to the not-enough dialog, which is why the buttons remain blocked.
  EXPECT_EQ(Diamond(), 20);
  EXPECT_EQ(Cash(), 10);
  EXPECT_FALSE(Asking());
  EXPECT_TRUE(NotEnough());
  EXPECT_TRUE(AllButtons(false));
  // A refused exchange also refreshes the label, so the player sees the balance that was too
  // small.
  EXPECT_EQ(shop->diamondLabel->text, "20");
}

// Near the cash cap: an exchange whose cash would not fit is refused and takes no diamond; one that
// fits exactly is paid in full.
TEST_F(Exchange, CashThatWouldNotFitRefusesTheExchange) {
  constexpr int32_t kTop = std::numeric_limits<int32_t>::max();
  // Room for 100 more cash while the pack brings 2500. The diamonds would suffice, so the refusal
  // comes from the cash side alone, and it uses the same not-enough dialog.
  store.SetInt("Cash", kTop - 100);
  store.SetInt("Diamond", 10);
  shop->AskOffer(0);
  EXPECT_FALSE(Asking());
  EXPECT_TRUE(NotEnough());
  shop->Confirm();  // a script confirming anyway
  EXPECT_EQ(Cash(), kTop - 100);
  EXPECT_EQ(Diamond(), 10);

  shop->CloseNotEnoughDiamonds();
  // The refused ask left the pack's amounts in the shop's fields, so this makes room for exactly
  // that much cash.
  store.SetInt("Cash", kTop - shop->cashToBuy);
  shop->AskOffer(0);
  ASSERT_TRUE(Asking());
  shop->Confirm();
  EXPECT_EQ(Cash(), kTop);
  EXPECT_EQ(Diamond(), 10 - shop->requiredDiamond);
}

TEST_F(Exchange, WithoutAPackNothingIsAskedOrPaid) {
  store.SetInt("Diamond", 5);
  shop->AskConfirmation();  // no pack chosen: 0 for 0
  EXPECT_FALSE(Asking());
  EXPECT_TRUE(AllButtons(true));
  shop->AskOffer(3);
  shop->AskOffer(-1);
  EXPECT_FALSE(Asking());
  // The fields are public and can hold values no pack has. Subtracting a price of -5 would raise
  // the diamonds from 5 to 10 and pay out cash as well, so Confirm has to refuse it by itself.
  shop->requiredDiamond = -5;
  shop->cashToBuy = 100;
  shop->Confirm();
  EXPECT_EQ(Diamond(), 5);
  EXPECT_EQ(Cash(), 0);
}

TEST(ExchangeOffers, LargerPacksGiveMoreCashPerDiamond) {
  for (size_t i = 1; i < kExchangeOffers.size(); ++i) {
    const auto& small = kExchangeOffers[i - 1];
    const auto& large = kExchangeOffers[i];
    EXPECT_GT(large.requiredDiamond, small.requiredDiamond);
    // Divided as doubles, because integer division could hide a small difference in rate. The
    // first pack gives 2500 / 10 = 250 cash per diamond, the second 15,000 / 50 = 300.
    EXPECT_GT(static_cast<double>(large.cashToBuy) / large.requiredDiamond,
              static_cast<double>(small.cashToBuy) / small.requiredDiamond);
  }
}

}  // namespace
}  // namespace cw::testing
