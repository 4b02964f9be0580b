// The two shops of the open world: the garage's controller and screens in a shop mode, with a way
// back to "Freeroam2" through the loading scene.
#include <string>

#include "game/core/scene_loader_manager.h"
#include "game/core/scene_names.h"
#include "garage_fixture.h"

namespace cw::content {
namespace {

class GarageShops : public cw::testing::GarageFixture {
 protected:
  game::MainGarageManager& g() { return Garage(); }
  std::string Menu() { return State<std::string>("MainGarageManager.currentMenu"); }
};

TEST_F(GarageShops, EachShopOpensOnItsScreenAndLeadsBackToTheWorld) {
  struct Case {
    const char* scene;
    const char* title;
    const char* firstMenu;
    bool carListShown;
  };
  const Case cases[] = {
      {"TuningShop", "TUNING SHOP", "Upgrade", false},
      {"CarShop", "CAR SHOP", "Garage", true},
  };
  OpenGarage();  // a profile the garage has set up
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    const int openings = store.GetInt("MainGarageOpenedNew");
    engine->LoadSceneNow(c.scene);
    Seconds(1.5f);
    EXPECT_EQ(State<std::string>("MainGarageManager.shopScene"), c.scene);
    EXPECT_EQ(Menu(), c.firstMenu);
    EXPECT_EQ(Shown(g().carsMenuParent), c.carListShown);
    EXPECT_TRUE(Shown(g().backButtonObject));
    EXPECT_EQ(store.GetInt("MainGarageOpenedNew"), openings);  // a shop is no garage opening
    // The current car is on show.
    ASSERT_TRUE(game::TheManager::carObject);
    EXPECT_EQ(game::TheManager::carObject.Get(), g().cars[0].Get());

    // Back to the shop's main view (titled with the shop's name), then out.
    if (std::string(c.firstMenu) != "Garage") {
      Click("BackButton");
      Seconds(1);
      EXPECT_EQ(Menu(), "Garage");
      EXPECT_TRUE(Shown(g().backButtonObject));
    }
    EXPECT_EQ(TextOf(g().mainTitleLabel), c.title);
    Click("BackButton");
    Seconds(1.5f);
    EXPECT_EQ(game::SceneLoaderManager::sceneNameToLoad, "Freeroam2");
    EXPECT_EQ(engine->activeSceneName(), "Freeroam2");
  }
}

TEST_F(GarageShops, TheTuningShopSellsUpgradesForTheCurrentCar) {
  OpenGarage();
  store.SetInt("Cash", 1000);
  engine->LoadSceneNow("TuningShop");
  Seconds(1.5f);
  Click("EngineButton");
  EXPECT_EQ(Cash(), 600);
  EXPECT_EQ(store.GetInt("010CurrentEngineLevel"), 1);
}

TEST(ShowroomScenes, TheGarageAndBothShopsAreShowroomsAndNothingElse) {
  for (std::string_view s : {"MainGarage", "TuningShop", "CarShop"}) EXPECT_TRUE(game::scenes::IsShowroomScene(s)) << s;
  for (std::string_view s : {"Freeroam2", "Stunt", "SceneLoader", "Arena", "", "maingarage"})
    EXPECT_FALSE(game::scenes::IsShowroomScene(s)) << s;
}

}  // namespace
}  // namespace cw::content
