// The upgrade screen: six upgrades, one level at a time, priced by level and car level.
#include <string>

#include "game/garage/garage_texts.h"
#include "garage_fixture.h"

namespace cw::content {
namespace {

using game::MainGarageManager;

class GarageUpgrades : public cw::testing::GarageFixture {
 protected:
  MainGarageManager& g() { return Garage(); }
  // An opened garage whose current car is `id` (owned, with its defaults).
  void OwnAndShow(const char* id, int showroomIndex) {
    OpenGarage();
    if (std::string(id) != "010") Call("DailyRewardBtn", showroomIndex);
    ASSERT_EQ(store.GetString("CurrentCarID"), id);
  }
};

TEST_F(GarageUpgrades, EachUpgradeSellsItsNextLevelAtItsOwnPrice) {
  struct Case {
    const char* button;
    const char* key;
    int unit;
    Ref<Label> MainGarageManager::*price;
    Ref<Label> MainGarageManager::*level;
  };
  const Case cases[] = {
      {"EngineButton", "010CurrentEngineLevel", 400, &MainGarageManager::enginePriceLabel,
       &MainGarageManager::engineLevelLabel},
      {"TurboButton", "010CurrentTurboLevel", 300, &MainGarageManager::turboPriceLabel,
       &MainGarageManager::turboLevelLabel},
      {"TiresButton", "010CurrentTireLevel", 250, &MainGarageManager::tiresPriceLabel,
       &MainGarageManager::tiresLevelLabel},
      {"TransmissionButton", "010CurrentTransmissionLevel", 300, &MainGarageManager::transmissionPriceLabel,
       &MainGarageManager::transmissionLevelLabel},
      {"NitroButton", "010CurrentNitroLevel", 500, &MainGarageManager::nitroPriceLabel,
       &MainGarageManager::nitroLevelLabel},
      {"SuspensionButton", "010CurrentSuspensionLevel", 200, &MainGarageManager::suspensionPriceLabel,
       &MainGarageManager::suspensionLevelLabel},
  };
  OpenGarage();
  store.SetInt("Cash", 1000000);
  Click("UpgradeButton");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    EXPECT_EQ(TextOf(g().*c.price), game::garage_texts::Amount(c.unit));
    const int before = Cash();
    Click(c.button);
    Click(c.button);
    EXPECT_EQ(store.GetInt(c.key), 2);
    EXPECT_EQ(before - Cash(), c.unit * 1 + c.unit * 2);
    EXPECT_EQ(TextOf(g().*c.level), "2");
    // The label shows what the next level will cost.
    EXPECT_EQ(TextOf(g().*c.price), game::garage_texts::Amount(c.unit * 3));
  }
  EXPECT_EQ(TextOf(g().cashLabel), game::garage_texts::Amount(Cash()));
}

TEST_F(GarageUpgrades, TheEngineToLevelTwentyCostsUnitTimesCarLevelTimes210ThenStops) {
  OpenGarage();
  store.SetInt("Cash", 84000);
  Click("UpgradeButton");
  EXPECT_EQ(State<std::string>("MainGarageManager.currentMenu"), "Upgrade");
  for (int i = 0; i < 20; ++i) Click("EngineButton");
  EXPECT_EQ(Cash(), 0);
  EXPECT_EQ(store.GetInt("010CurrentEngineLevel"), 20);
  EXPECT_FLOAT_EQ(g().engineFillCircle->fillAmount(), 1.0f);
  EXPECT_TRUE(Shown(g().engineMaxObject));
  EXPECT_FALSE(g().engineButton->interactable);
  store.SetInt("Cash", 100000);
  Call("UpgradeEngine");  // past the top: nothing is sold
  EXPECT_EQ(Cash(), 100000);
  EXPECT_EQ(store.GetInt("010CurrentEngineLevel"), 20);

  // Reopening the screen later shows the same.
  Call("BackButton");
  Call("OpenUpgrade");
  EXPECT_TRUE(Shown(g().engineMaxObject));
  EXPECT_FALSE(g().engineButton->interactable);
  EXPECT_FALSE(Shown(g().turboMaxObject));
  EXPECT_TRUE(g().turboButton->interactable);
}

TEST_F(GarageUpgrades, ALevelThreeCarPaysThreeTimesAsMuch) {
  OwnAndShow("050", 4);  // the pickup, car level 3
  Call("SelectCar", 4);
  store.SetInt("Cash", 10000);
  Call("OpenUpgrade");
  Click("TurboButton");
  EXPECT_EQ(Cash(), 10000 - 300 * 3);
  EXPECT_EQ(store.GetInt("050CurrentTurboLevel"), 1);
  EXPECT_EQ(store.GetInt("010CurrentTurboLevel"), 0);
}

TEST_F(GarageUpgrades, AShortBalanceOpensTheMarketAndChangesNothing) {
  OpenGarage();
  store.SetInt("Cash", 399);
  Click("UpgradeButton");
  Click("EngineButton");
  EXPECT_TRUE(Shown(g().storePanel));
  EXPECT_EQ(Cash(), 399);
  EXPECT_FALSE(store.HasKey("010CurrentEngineLevel"));
  EXPECT_EQ(TextOf(g().engineLevelLabel), "0");
  EXPECT_EQ(State<int>("MainGarageManager.currentCustomizationPrice"), 400);

  store.SetInt("Cash", 400);  // exactly the price
  Call("CloseMarket");
  Click("EngineButton");
  EXPECT_EQ(Cash(), 0);
  EXPECT_EQ(store.GetInt("010CurrentEngineLevel"), 1);
}

TEST_F(GarageUpgrades, OpeningTheScreenMakesTheShownCarCurrentAndUpgradesMoveTheBars) {
  OpenGarage();
  store.SetInt("040", 1);
  Call("SelectCar", 3);
  Call("OpenUpgrade");
  EXPECT_EQ(store.GetString("CurrentCarID"), "040");
  EXPECT_FALSE(Shown(g().cameraRotateButton));
  EXPECT_TRUE(Shown(g().backButtonObject));
  const float before = g().accelerationBar->fillAmount();
  store.SetInt("Cash", 1000000);
  for (int i = 0; i < 5; ++i) Click("NitroButton");
  EXPECT_GT(g().accelerationBar->fillAmount(), before);

  // An unowned car on show cannot be upgraded.
  Call("BackButton");
  Call("SelectCar", 5);
  Call("OpenUpgrade");
  EXPECT_EQ(State<std::string>("MainGarageManager.currentMenu"), "Garage");
  EXPECT_EQ(store.GetString("CurrentCarID"), "040");
}

// Edited profiles: a stored level is read as 0..max wherever a price is made; the key is left alone
// until a level is bought.
TEST_F(GarageUpgrades, StoredLevelsOutsideTheRangeArePricedAsTheNearestLevel) {
  struct Case {
    int stored;
    const char* shown;
    bool maxed;
    int paid;  // for one click, 0 when nothing is sold
    int keyAfter;
  };
  const Case cases[] = {
      {-5, "0", false, 400, 1},
      {INT32_MIN, "0", false, 400, 1},
      {25, "20", true, 0, 25},
      {INT32_MAX, "20", true, 0, INT32_MAX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    OpenGarage();
    store.SetInt("010CurrentEngineLevel", c.stored);
    store.SetInt("Cash", 10000);
    Call("OpenUpgrade");
    EXPECT_EQ(TextOf(g().engineLevelLabel), c.shown);
    EXPECT_EQ(Shown(g().engineMaxObject), c.maxed);
    EXPECT_EQ(store.GetInt("010CurrentEngineLevel"), c.stored);  // showing rewrites nothing
    Call("UpgradeEngine");
    EXPECT_EQ(10000 - Cash(), c.paid);
    EXPECT_EQ(store.GetInt("010CurrentEngineLevel"), c.keyAfter);
    EXPECT_FALSE(Shown(g().storePanel));
    Call("BackButton");
  }
}

TEST_F(GarageUpgrades, AnUnownedCarChosenOnTheScreenIsNeverUpgraded) {
  OpenGarage();
  store.SetInt("Cash", 10000);
  Click("UpgradeButton");
  Call("SelectCar", 7);  // "080", not owned
  Click("EngineButton");
  Call("UpgradeEngine");
  EXPECT_EQ(Cash(), 10000);
  EXPECT_FALSE(store.HasKey("080CurrentEngineLevel"));
  EXPECT_FALSE(store.HasKey("010CurrentEngineLevel"));
}

TEST_F(GarageUpgrades, ThePriceIsMadeFromTheLevelAndCarAsStoredAtTheClick) {
  OpenGarage();
  store.SetInt("Cash", 100000);
  Click("UpgradeButton");
  store.SetInt("010CurrentEngineLevel", 5);  // changed since the screen was filled
  Click("EngineButton");
  EXPECT_EQ(100000 - Cash(), 400 * 6);
  EXPECT_EQ(store.GetInt("010CurrentEngineLevel"), 6);
  EXPECT_EQ(TextOf(g().engineLevelLabel), "6");

  // An owned car chosen on the screen pays its own car level (the pickup, level 3).
  store.SetInt("050", 1);
  Call("SelectCar", 4);
  const int before = Cash();
  Call("UpgradeTurbo");
  EXPECT_EQ(before - Cash(), 300 * 3);
  EXPECT_EQ(store.GetInt("050CurrentTurboLevel"), 1);
  EXPECT_FALSE(store.HasKey("010CurrentTurboLevel"));
}

}  // namespace
}  // namespace cw::content

namespace cw::content {
namespace {

// A current car outside the showroom (an edited or older profile): the car on show stands in for
// it, so what is shown is what is upgraded.
TEST_F(GarageUpgrades, ACurrentCarOutsideTheShowroomIsNeverUpgradedBehindTheCarOnShow) {
  OpenGarage();
  store.SetString("CurrentCarID", "090");
  store.SetInt("090", 1);
  store.SetInt("Cash", 10000);
  OpenGarage();
  const std::string shown = State<std::string>("MainGarageManager.currentCarID");
  ASSERT_NE(shown, "090");
  EXPECT_EQ(g().cars[static_cast<size_t>(State<int>("MainGarageManager.currentCarNumber"))]
                ->GetComponent<game::StockCarProperties>()
                ->carID,
            shown);
  Call("OpenUpgrade");
  Call("UpgradeEngine");
  EXPECT_EQ(store.GetInt(shown + "CurrentEngineLevel"), 1);
  EXPECT_FALSE(store.HasKey("090CurrentEngineLevel"));
}

}  // namespace
}  // namespace cw::content
