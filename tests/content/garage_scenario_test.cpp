// A fresh profile played through the garage the way the scripted run does it: calls by name,
// clicks on widgets, published state.
#include <string>

#include "game/car/stock_car_properties.h"
#include "game/core/profile_arrays.h"
#include "game/core/profile_store.h"
#include "game/garage/garage_texts.h"
#include "garage_fixture.h"
#include "platform/ui/button.h"

namespace cw::content {
namespace {

using game::MainGarageManager;
namespace keys = game::keys;

class GarageScenario : public cw::testing::GarageFixture {};

TEST_F(GarageScenario, AFreshProfileThroughTheGarage) {
  game::ProfileStore profile(store);

  // First opening: the first-run keys (the wallet is the daily reward's business).
  MainGarageManager& first = OpenGarage();
  EXPECT_EQ(State<std::string>("MainGarageManager.currentMenu"), "Garage");
  EXPECT_EQ(store.GetInt("GameStatus"), 1);
  EXPECT_EQ(store.GetInt("MainGarageOpenedNew"), 1);
  EXPECT_EQ(store.GetInt("CurrentGraphicsLevel"), 1);
  EXPECT_EQ(store.GetString("DistanceUnit"), "KM");
  EXPECT_EQ(store.GetFloat("AudioVolume"), 1.0f);
  EXPECT_EQ(store.GetFloat("CarViewDistanceMultiplier"), 1.0f);
  EXPECT_EQ(store.GetString("CurrentCarID"), "010");
  EXPECT_TRUE(Owned("010"));
  EXPECT_EQ(store.GetString("010CurrentRimID"), "R01");
  EXPECT_EQ(store.GetString("010CurrentTireSizeID"), "040");
  EXPECT_EQ(store.GetString("010CurrentVinylName"), "Vinyl_010_0");
  EXPECT_EQ(State<std::string>("MainGarageManager.currentCarID"), "010");
  EXPECT_EQ(first.cars.size(), 8u);

  // Second opening: none of them is written again.
  store.writes.clear();
  OpenGarage();
  EXPECT_EQ(store.GetInt("MainGarageOpenedNew"), 2);
  for (const char* key :
       {"GameStatus", "CurrentGraphicsLevel", "DistanceUnit", "AudioVolume", "CarViewDistanceMultiplier",
        "CurrentCarID", "010", "010CurrentRimID", "010CurrentBodyColor", "010CurrentCamberValue"})
    EXPECT_FALSE(store.Wrote(key)) << key;

  // Browse with the arrows to the first unowned cash car and buy it with exactly its price.
  Click("CarsButton");
  Click("CarRightArrow");
  EXPECT_EQ(State<int>("MainGarageManager.currentCarNumber"), 1);
  EXPECT_EQ(State<std::string>("MainGarageManager.currentCarID"), "020");
  EXPECT_EQ(State<int>("MainGarageManager.currentPrice"), 12000);
  EXPECT_TRUE(Shown("CarLocked"));
  store.SetInt("Cash", 12000);
  Click("BuyButton");
  EXPECT_TRUE(Shown("BuyConfirmation"));
  EXPECT_TRUE(Shown("CashPriceConfirmation"));
  EXPECT_FALSE(Shown("DiamondPriceConfirmation"));
  Click("BuyYesButton");
  EXPECT_FALSE(Shown("BuyConfirmation"));
  EXPECT_TRUE(Owned("020"));
  EXPECT_EQ(store.GetString("CurrentCarID"), "020");
  EXPECT_EQ(Cash(), 0);
  EXPECT_EQ(store.GetString("020CurrentRimID"), "R02");
  EXPECT_EQ(profile.GetForCar("020", keys::CurrentCamberValue), 0.5f);
  EXPECT_EQ(profile.GetForCar("020", keys::CurrentBodySoftness), 0.97f);
  EXPECT_FALSE(store.HasKey("020CurrentHoodID"));
  EXPECT_FALSE(Shown("CarLocked"));
  EXPECT_FALSE(Shown(Garage().carsLockImage[1]));
  // Zero, with the units the labels show for every other car.
  EXPECT_EQ(TextOf(Garage().totalDriveLabel), "0 KM");
  EXPECT_EQ(TextOf(Garage().bestDriftLabel), "0 M");
  EXPECT_EQ(TextOf(Garage().bestJumpLabel), "0 M");
  EXPECT_EQ(TextOf(Garage().cashLabel), "0");

  // A diamond car is paid in diamonds only.
  store.SetInt("Cash", 5000);
  store.SetInt("Diamond", 300);
  Call("SelectCar", 6);
  EXPECT_EQ(State<std::string>("MainGarageManager.currentCarID"), "070");
  Click("BuyButton");
  EXPECT_TRUE(Shown("DiamondPriceConfirmation"));
  EXPECT_FALSE(Shown("CashPriceConfirmation"));
  Click("BuyYesButton");
  EXPECT_TRUE(Owned("070"));
  EXPECT_EQ(Diamonds(), 0);
  EXPECT_EQ(Cash(), 5000);

  // A short balance opens the market and changes nothing.
  store.SetInt("Diamond", 100);
  Call("SelectCar", 7);
  Click("BuyButton");
  EXPECT_TRUE(Shown(Garage().storePanel));
  EXPECT_FALSE(Shown("BuyConfirmation"));
  EXPECT_FALSE(Owned("080"));
  EXPECT_EQ(Diamonds(), 100);
  EXPECT_EQ(Cash(), 5000);
  EXPECT_EQ(store.GetString("CurrentCarID"), "070");
  Call("CloseMarket");

  // Car "010" made current again, then its engine bought up to level 20.
  Call("SelectCar", 0);
  Click("SelectCarButton");
  EXPECT_EQ(store.GetString("CurrentCarID"), "010");
  const int carLevel = Garage().scp->requiredLevel;
  store.SetInt("Cash", 400 * carLevel * 210);
  Click("UpgradeButton");
  EXPECT_EQ(State<std::string>("MainGarageManager.currentMenu"), "Upgrade");
  for (int level = 0; level < 20; ++level) Click("EngineButton");
  EXPECT_EQ(Cash(), 0);
  EXPECT_EQ(store.GetInt("010CurrentEngineLevel"), 20);
  EXPECT_TRUE(Shown(Garage().engineMaxObject));
  EXPECT_FALSE(Garage().engineButton->interactable);
  EXPECT_EQ(TextOf(Garage().engineLevelLabel), "20");

  // Back from the settings overlay on "Garage" returns to exactly the main view: no car list.
  Click("BackButton");
  EXPECT_EQ(State<std::string>("MainGarageManager.currentMenu"), "Garage");
  const bool stripShown = Shown(Garage().selectCarParent);
  Click("SettingsButton");
  EXPECT_EQ(State<std::string>("MainGarageManager.currentAltMenu"), "SettingsMenu");
  Click("CloseSettingsButton");
  EXPECT_EQ(State<std::string>("MainGarageManager.currentMenu"), "Garage");
  EXPECT_EQ(State<std::string>("MainGarageManager.currentAltMenu"), "");
  EXPECT_EQ(Shown(Garage().selectCarParent), stripShown);
  EXPECT_FALSE(Shown(Garage().carsMenuParent));
  EXPECT_TRUE(Shown(Garage().mainButtonsPivot));

  // The rating prompt: on the fourth opening and not the fifth.
  EXPECT_FALSE(Shown(Garage().askForEnyingParent));
  OpenGarage();
  EXPECT_EQ(store.GetInt("MainGarageOpenedNew"), 3);
  EXPECT_FALSE(Shown(Garage().askForEnyingParent));
  OpenGarage();
  EXPECT_EQ(store.GetInt("MainGarageOpenedNew"), 4);
  EXPECT_TRUE(Shown(Garage().askForEnyingParent));
  OpenGarage();
  EXPECT_FALSE(Shown(Garage().askForEnyingParent));
}

}  // namespace
}  // namespace cw::content

namespace cw::content {
namespace {

// Edited profiles at the edges: the opening count stops at the int32 top, a negative diamond
// balance is shown as 0 (the key is kept as it is until something is earned or bought).
TEST_F(GarageScenario, EditedCountsAndBalancesAtTheEdges) {
  store.SetInt("MainGarageOpenedNew", INT32_MAX);
  store.SetInt("Diamond", -25);
  OpenGarage();
  EXPECT_EQ(store.GetInt("MainGarageOpenedNew"), INT32_MAX);
  EXPECT_EQ(TextOf(Garage().diamondLabel), game::garage_texts::Amount(0));
  EXPECT_EQ(store.GetInt("Diamond"), -25);

  store.SetInt("MainGarageOpenedNew", INT32_MAX - 1);
  OpenGarage();
  EXPECT_EQ(store.GetInt("MainGarageOpenedNew"), INT32_MAX);
}

}  // namespace
}  // namespace cw::content
