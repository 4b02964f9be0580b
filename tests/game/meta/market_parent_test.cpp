// The market is made once, hidden, survives scene loads, and its close button hands back to the
// open scene's controller.
#include "game/driving/market_parent.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine_fixture.h"
#include "game/core/the_manager.h"
#include "game/driving/close_market_button.h"
#include "game/meta/market_host.h"
#include "game/meta/shop_manager.h"
#include "platform/core/scene.h"
#include "platform/ui/alpha_group.h"
#include "platform/ui/alpha_tween.h"

namespace cw::testing {
namespace {

// Plays the open scene's controller. It counts the request and then closes the market itself, so a
// test can tell a close that went through the controller from one the button made alone.
class FakeHost : public Behaviour<FakeHost>, public game::MarketHost {
 public:
  static constexpr std::string_view kTypeName = "FakeHost";
  int closes = 0;
  void CloseMarket() override {
    ++closes;
    game::MarketParent::Close();
  }
};

class Market : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The hub's fields are static and outlive each test's engine, so a market left by an earlier
    // test must be cleared before this one looks for its own.
    game::TheManager::ResetAll();
    // The builder runs when the template is needed, not here. It carries only the parts these
    // tests touch: the fade, the shop and a close button.
    engine->resources().RegisterTemplate(std::string(game::MarketParent::kTemplatePath), [] {
      auto root = std::make_unique<GameObject>("MarketParent");
      root->AddComponent<AlphaGroup>();
      auto* fade = root->AddComponent<AlphaTween>();
      fade->duration = 0.25f;
      // Off in the template, so finding it enabled after Open shows that opening started the fade.
      fade->SetEnabled(false);
      root->AddComponent<game::MarketParent>();
      root->AddComponent<game::ShopManager>();
      root->CreateChild("Close")->AddComponent<game::CloseMarketButton>();
      return root;
    });
  }
  // host is assigned only when one is made. After a load without a host it keeps its old value,
  // which may point into the scene just left, so do not use it then.
  void LoadWithHost(bool withHost, const std::string& name) {
    LoadScene(
        [this, withHost](Scene& s) {
          if (withHost) host = s.CreateObject("Garage")->AddComponent<FakeHost>();
        },
        name);
  }
  game::CloseMarketButton* CloseButton(GameObject& market) {
    return market.transform().Find("Close")->gameObject().GetComponent<game::CloseMarketButton>();
  }

  FakeHost* host = nullptr;
};

TEST_F(Market, IsMadeOnceHiddenAndPublished) {
  LoadWithHost(true, "MainGarage");
  GameObject* market = game::MarketParent::Instance(*engine);
  ASSERT_NE(market, nullptr);
  EXPECT_FALSE(market->activeSelf());
  EXPECT_EQ(game::TheManager::marketParent.Get(), market);
  EXPECT_EQ(game::TheManager::shopManager.Get(), market->GetComponent<game::ShopManager>());
  // A second request returns the same object instead of building another.
  EXPECT_EQ(game::MarketParent::Instance(*engine), market);
  EXPECT_EQ(market->scene(), &engine->persistentScene());
}

TEST_F(Market, SurvivesSceneLoads) {
  LoadWithHost(true, "MainGarage");
  GameObject* market = game::MarketParent::Open(*engine);
  // The new scene has no controller, and the market must stay both alive and open across the
  // change.
  LoadWithHost(false, "Freeroam2");
  Frames(2);
  EXPECT_EQ(game::TheManager::marketParent.Get(), market);
  EXPECT_TRUE(market->activeSelf());
  EXPECT_EQ(game::MarketParent::Instance(*engine), market);
}

TEST_F(Market, OpeningFadesItIn) {
  LoadWithHost(true, "MainGarage");
  GameObject* market = game::MarketParent::Open(*engine);
  ASSERT_NE(market, nullptr);
  EXPECT_TRUE(market->activeSelf());
  // No frame has run since Open, so the fade is still at its starting point.
  EXPECT_FLOAT_EQ(GetUiAlpha(*market), 0.0f);
  EXPECT_TRUE(market->GetComponent<AlphaTween>()->enabled());
}

TEST_F(Market, CloseButtonHandsBackToTheScenesController) {
  LoadWithHost(true, "MainGarage");
  GameObject* market = game::MarketParent::Open(*engine);
  // The click goes to the host's CloseMarket, which in turn calls MarketParent::Close; the counter
  // and the hidden market confirm both halves.
  CloseButton(*market)->OnClick();
  EXPECT_EQ(host->closes, 1);
  EXPECT_FALSE(market->activeSelf());
}

TEST_F(Market, CloseButtonWithoutAControllerStillCloses) {
  // With no controller to ask, the button has to close the market on its own, or the player could
  // not leave it.
  LoadWithHost(false, "Preview");
  GameObject* market = game::MarketParent::Open(*engine);
  CloseButton(*market)->OnClick();
  EXPECT_FALSE(market->activeSelf());
}

TEST_F(Market, MadeInsideASceneCanvasItStandsOnItsOwn) {
  GameObject* canvas = nullptr;
  LoadScene([&](Scene& s) { canvas = s.CreateObject("GarageCanvas"); }, "MainGarage");
  // Bypasses Instance and places the template under a scene object, as a market laid out inside a
  // canvas would be.
  GameObject* market =
      engine->Instantiate(*engine->resources().Load(game::MarketParent::kTemplatePath), &canvas->transform());
  Frames(1);
  EXPECT_EQ(market->parentObject(), nullptr);
  EXPECT_EQ(market->scene(), &engine->persistentScene());
  // Only the market may move to the persistent scene; the canvas it was made in has to stay behind
  // with its own scene.
  EXPECT_EQ(canvas->scene(), engine->activeScene());
  EXPECT_EQ(game::TheManager::marketParent.Get(), market);
}

TEST_F(Market, AMissingTemplateGivesNoMarket) {
  // A new engine on the same services has no templates registered, so SetUp's market cannot be
  // built here.
  engine = std::make_unique<Engine>(engine->services());
  LoadWithHost(true, "MainGarage");
  EXPECT_EQ(game::MarketParent::Instance(*engine), nullptr);
  EXPECT_EQ(game::MarketParent::Open(*engine), nullptr);
  // Closing with no market must simply return; reaching the end of the test is the check.
  game::MarketParent::Close();
}

}  // namespace
}  // namespace cw::testing
