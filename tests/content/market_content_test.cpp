// The market template and the login calendar as the player works them: by touch, through the
// widgets the content builds.
#include <gtest/gtest.h>

#include <memory>

#include "content/market/daily_reward_popup.h"
#include "content/market/market_template.h"
#include "engine_fixture.h"
#include "game/core/the_manager.h"
#include "game/driving/market_parent.h"
#include "game/meta/daily_reward.h"
#include "game/meta/market_host.h"
#include "game/meta/shop_manager.h"
#include "platform/core/scene.h"
#include "platform/input/input_system.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widget_driver.h"

namespace cw::content {
namespace {

// Works the market and the login calendar through real widget clicks, with wallet amounts set
// straight in the store and read back after each step. The small behaviour here stands in for the
// garage as the market's host, counting close requests and passing them on to MarketParent. The
// fixture registers the input and UI systems and the market content, after which a test loads a
// scene, opens the market or calendar and runs some frames before touching it. The clock is pinned
// where the calendar takes part, because rewards depend on the date.
class Host : public Behaviour<Host>, public game::MarketHost {
 public:
  static constexpr std::string_view kTypeName = "MarketTestHost";
  int closes = 0;
  void CloseMarket() override {
    ++closes;
    game::MarketParent::Close();
  }
};

// Clicks need both an input and a UI system, which this fixture adds to the plain engine along
// with the market content.
class MarketContent : public cw::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // TheManager holds static references, so they are cleared before each test to keep objects of
    // an earlier engine from being seen.
    game::TheManager::ResetAll();
    engine->AddSystem(std::make_unique<InputSystem>());
    engine->AddSystem(std::make_unique<UiSystem>());
    RegisterMarketContent(*engine);
  }
  // The path is made of child names below the given root, so renaming a widget in the content
  // breaks these tests.
  GameObject& In(GameObject& root, const char* path) {
    Transform* t = root.transform().Find(path);
    EXPECT_NE(t, nullptr) << path;
    return t->gameObject();
  }
  // An empty result means the click went through, and a string means it did not. The frame run
  // afterwards lets the click's effects settle before the caller checks them.
  std::optional<std::string> Click(GameObject& root, const char* path) {
    auto result = ClickWidget(In(root, path));
    Frames(1);
    return result;
  }
};

TEST_F(MarketContent, ExchangesAPackByTouch) {
  // The host must be in the scene for the close button to have something to call; the count of
  // closes is read from it at the end.
  LoadScene([](Scene& s) { s.CreateObject("Garage")->AddComponent<Host>(); }, "MainGarage");
  store.SetInt("Cash", 1000);
  store.SetInt("Diamond", 60);
  GameObject* market = game::MarketParent::Open(*engine);
  ASSERT_NE(market, nullptr);
  Frames(30);
  game::ShopManager* shop = game::TheManager::shopManager.Get();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->allButtons.size(), 4u);
  EXPECT_EQ(shop->cashLabel->text, "1,000");
  EXPECT_EQ(shop->diamondLabel->text, "60");

  // Offer 2 trades 50 diamonds for 15,000 cash, so 1,000 and 60 become 16,000 and 10 once
  // confirmed. Opening the dialog takes nothing yet.
  EXPECT_EQ(Click(*market, "Panel/Window/Offer2/ExchangeButton"), std::nullopt);
  EXPECT_TRUE(shop->confirmationParent->activeSelf());
  EXPECT_EQ(shop->confirmationLabel->text, "Are you sure you wish to get 15,000 Cash in exchange for 50 Diamonds?");
  // ClickWidget is called directly, and here a string is wanted: the open dialog must keep touches
  // from the offers underneath.
  EXPECT_NE(ClickWidget(In(*market, "Panel/Window/Offer1/ExchangeButton")), std::nullopt);  // behind the dialog

  EXPECT_EQ(Click(*market, "Panel/ConfirmationParent/Box/YesButton"), std::nullopt);
  EXPECT_EQ(store.GetInt("Cash"), 16000);
  EXPECT_EQ(store.GetInt("Diamond"), 10);
  EXPECT_EQ(shop->cashLabel->text, "16,000");

  // The 10 diamonds left do not cover this offer, so the notice opens in place of the
  // confirmation.
  EXPECT_EQ(Click(*market, "Panel/Window/Offer3/ExchangeButton"), std::nullopt);
  EXPECT_TRUE(shop->notEnoughDiamondParent->activeSelf());
  EXPECT_EQ(Click(*market, "Panel/NotEnoughDiamondParent/Box/OkayButton"), std::nullopt);
  EXPECT_FALSE(shop->notEnoughDiamondParent->activeSelf());

  // This offer is within the remaining 10 diamonds, so the confirmation does open, and "No" must
  // leave the balance as it was.
  EXPECT_EQ(Click(*market, "Panel/Window/Offer1/ExchangeButton"), std::nullopt);
  EXPECT_EQ(Click(*market, "Panel/ConfirmationParent/Box/NoButton"), std::nullopt);
  EXPECT_EQ(store.GetInt("Diamond"), 10);

  auto* host = engine->activeScene()->FindObjectOfType<Host>();
  EXPECT_EQ(Click(*market, "Panel/Window/Header/CloseButton"), std::nullopt);
  // The close button goes through the host rather than hiding the panel by itself, and the market
  // object is deactivated, not destroyed.
  EXPECT_EQ(host->closes, 1);
  EXPECT_FALSE(market->activeSelf());
}

// Near the cash cap an exchange whose cash would not fit is refused before any diamond is taken.
TEST_F(MarketContent, AnExchangeWhoseCashWouldNotFitIsRefused) {
  LoadScene([](Scene& s) { s.CreateObject("Garage")->AddComponent<Host>(); }, "MainGarage");
  // There is room for 1,000 more cash and the offer gives 15,000, which would overflow a 32-bit
  // integer. The 60 diamonds do cover the price, so the cash limit is the sole reason to refuse.
  store.SetInt("Cash", INT32_MAX - 1000);
  store.SetInt("Diamond", 60);
  GameObject* market = game::MarketParent::Open(*engine);
  ASSERT_NE(market, nullptr);
  Frames(30);
  game::ShopManager* shop = game::TheManager::shopManager.Get();
  ASSERT_NE(shop, nullptr);

  EXPECT_EQ(Click(*market, "Panel/Window/Offer2/ExchangeButton"), std::nullopt);
  EXPECT_FALSE(shop->confirmationParent->activeSelf());
  EXPECT_TRUE(shop->notEnoughDiamondParent->activeSelf());
  // Both refusals share one panel, so the title is what tells a full wallet from a shortage.
  EXPECT_EQ(shop->notEnoughTitle->text, game::ShopManager::kCashFullTitle);
  EXPECT_EQ(Click(*market, "Panel/NotEnoughDiamondParent/Box/OkayButton"), std::nullopt);

  // Asked while there was room, confirmed after the cash grew: refused at the confirmation too.
  store.SetInt("Cash", 1000);
  EXPECT_EQ(Click(*market, "Panel/Window/Offer2/ExchangeButton"), std::nullopt);
  ASSERT_TRUE(shop->confirmationParent->activeSelf());
  store.SetInt("Cash", INT32_MAX - 1000);
  // The limit is tested again at "yes", before either balance changes, so both must keep their
  // values.
  EXPECT_EQ(Click(*market, "Panel/ConfirmationParent/Box/YesButton"), std::nullopt);
  EXPECT_EQ(store.GetInt("Diamond"), 60);
  EXPECT_EQ(store.GetInt("Cash"), INT32_MAX - 1000);
  EXPECT_EQ(shop->notEnoughTitle->text, game::ShopManager::kCashFullTitle);
  EXPECT_EQ(Click(*market, "Panel/NotEnoughDiamondParent/Box/OkayButton"), std::nullopt);

  // A real shortage still says so.
  store.SetInt("Cash", 0);
  store.SetInt("Diamond", -40);  // an edited profile: shown and spent as 0
  // The store was changed behind the shop's back, so the labels have to be refreshed by hand
  // before they are read.
  shop->SetWalletValues();
  EXPECT_EQ(shop->diamondLabel->text, "0");
  EXPECT_EQ(Click(*market, "Panel/Window/Offer1/ExchangeButton"), std::nullopt);
  EXPECT_EQ(shop->notEnoughTitle->text, game::ShopManager::kNotEnoughTitle);
  // Reading the balance as 0 is for display and pricing; the stored -40 is not rewritten by the
  // refusal.
  EXPECT_EQ(store.GetInt("Diamond"), -40);
}

TEST_F(MarketContent, CalendarTilesAndPopupWork) {
  GameObject* menu = nullptr;
  game::DailyReward* reward = nullptr;
  // The date is set before the scene loads, so the calendar starts from a known day and not from
  // the machine's clock.
  clock.SetLocal({2027, 6, 1, 12, 0, 0});
  LoadScene(
      [&](Scene& s) {
        GameObject* canvas = s.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        menu = canvas->CreateChild("Menu");
        // The menu is handed to the reward, which hides it while the popup is open and shows it
        // again on "Okay".
        reward = AddDailyReward(s, *canvas, {menu, nullptr});
      },
      "MainGarage");
  ASSERT_EQ(reward->days.size(), 30u);
  for (auto& tile : reward->days) {
    Image* yes = tile->transform().Find("yes")->gameObject().GetComponent<Image>();
    ASSERT_NE(yes, nullptr) << tile->name();
    EXPECT_EQ(yes->type, Image::Type::Filled);
    EXPECT_NE(tile->transform().Find("Lock"), nullptr) << tile->name();
  }
  // The reward arrives while frames run, so both the 500 cash and the popup are checked only after
  // these.
  Frames(60);
  EXPECT_EQ(store.GetInt("Cash"), 500);
  GameObject& root = reward->gameObject();
  EXPECT_TRUE(In(root, "DailyLoginRewardPopup").activeSelf());
  EXPECT_FALSE(menu->activeSelf());
  // One login opens the first day, so the last tile must still carry its lock.
  EXPECT_TRUE(In(root, "DailyLoginRewardPopup/Window/Days/Day30/Lock").activeSelf());
  EXPECT_EQ(Click(root, "DailyLoginRewardPopup/Window/OkayButton"), std::nullopt);
  EXPECT_FALSE(In(root, "DailyLoginRewardPopup").activeSelf());
  EXPECT_TRUE(menu->activeSelf());
}

TEST_F(MarketContent, PreviewSceneOpensTheMarketFromItsButton) {
  clock.SetLocal({2027, 6, 1, 12, 0, 0});
  engine->LoadSceneNow("MarketPreview");
  Frames(2);
  GameObject& canvas = *engine->Find("PreviewCanvas");
  // The login popup comes up in this scene too and is dismissed first, so that the menu's market
  // button can be reached.
  EXPECT_EQ(Click(*engine->Find("PreviewCanvas/DailyReward"), "DailyLoginRewardPopup/Window/OkayButton"), std::nullopt);
  EXPECT_EQ(Click(canvas, "MainMenu/TopBar/MarketButton"), std::nullopt);
  // The button opened the market, not the test, so the object is picked up from TheManager.
  GameObject* market = game::TheManager::marketParent.Get();
  ASSERT_NE(market, nullptr);
  EXPECT_TRUE(market->activeSelf());
  Frames(30);
  EXPECT_EQ(Click(*market, "Panel/Window/Header/CloseButton"), std::nullopt);
  EXPECT_FALSE(market->activeSelf());
  EXPECT_TRUE(In(canvas, "MainMenu").activeSelf());
}

}  // namespace
}  // namespace cw::content
