// The showroom and the dealership: the eight cars, showing, choosing, buying and granting them.
#include <string>

#include "game/car/car_keeper.h"
#include "game/core/profile_arrays.h"
#include "game/core/profile_store.h"
#include "garage_fixture.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/projector.h"

namespace cw::content {
namespace {

using game::MainGarageManager;
namespace keys = game::keys;

// Checks how the garage's platform, car list, purchase dialog and stored profile stay in step.
// Tests pick a car by its showroom index and then compare three views of it: the car on show, the
// current car kept in the store, and the objects made active in the scene. Browsing changes the
// first without the second, while selecting, buying or being granted a car changes both. Profiles
// are written before the garage opens when opening has to read them, and balances are set just
// before the click that spends them.
class GarageShowroom : public cw::testing::GarageFixture {
 protected:
  MainGarageManager& g() { return Garage(); }
  // This is the car on show, which while browsing can differ from the "CurrentCarID" in the store.
  std::string ShownCar() { return State<std::string>("MainGarageManager.currentCarID"); }
};

TEST_F(GarageShowroom, TheFirstEightCatalogueCarsStandOnThePlatformOneAtATime) {
  OpenGarage();
  ASSERT_EQ(g().cars.size(), 8u);
  // The index and the id are related by (index + 1) * 10, padded to three digits: index 2 is "030"
  // and index 7 is "080". Later tests pass indexes and expect these ids.
  const char* ids[] = {"010", "020", "030", "040", "050", "060", "070", "080"};
  int shownCount = 0;
  for (size_t i = 0; i < 8; ++i) {
    GameObject* car = g().cars[i].Get();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->GetComponent<game::StockCarProperties>()->carID, ids[i]);
    EXPECT_EQ(car->transform().parent(), &g().carPosition->transform());
    shownCount += car->activeSelf() ? 1 : 0;
    // Display cars stay put and sit with their wheels turned.
    EXPECT_EQ(car->GetComponent<Rigidbody>()->constraints, 10);
    EXPECT_FLOAT_EQ(car->GetComponent<VehicleController>()->steerInput, -0.5f);
    EXPECT_TRUE(car->GetComponent<game::StockCarProperties>()->rimsFirst[3]);
  }
  // The count proves that a single car is active, and the next check proves which one.
  EXPECT_EQ(shownCount, 1);
  EXPECT_TRUE(g().cars[0]->activeSelf());
  EXPECT_FALSE(g().carsLockImage[0]->activeSelf());
  for (size_t i = 1; i < 8; ++i) EXPECT_TRUE(g().carsLockImage[i]->activeSelf()) << i;
}

TEST_F(GarageShowroom, TheArrowsStepThroughTheShowroomAndWrapRound) {
  OpenGarage();
  Click("CarsButton");
  // Stepping left from index 0 wraps to 7, the last of the eight cars, and the step right from
  // there wraps back to 0.
  Click("CarLeftArrow");
  EXPECT_EQ(State<int>("MainGarageManager.currentCarNumber"), 7);
  EXPECT_EQ(ShownCar(), "080");
  Click("CarRightArrow");
  EXPECT_EQ(State<int>("MainGarageManager.currentCarNumber"), 0);
  Click("CarRightArrow");
  EXPECT_EQ(State<int>("MainGarageManager.currentCarNumber"), 1);
  EXPECT_FALSE(g().cars[0]->activeSelf());
  EXPECT_TRUE(g().cars[1]->activeSelf());
  Call("LeftRightcar", 3);  // bit 0 set: forward
  EXPECT_EQ(State<int>("MainGarageManager.currentCarNumber"), 2);
  // Bit 0 of 2 is clear, so this steps backward, from 2 to 1.
  Call("LeftRightcar", 2);
  EXPECT_EQ(State<int>("MainGarageManager.currentCarNumber"), 1);
}

TEST_F(GarageShowroom, ALockedCarShowsItsPriceAndHidesWhatOnlyAnOwnerMayDo) {
  OpenGarage();
  Click("CarsButton");
  // Index 7 is priced in diamonds and index 5 in cash, so between them the two price panels are
  // each seen shown and hidden.
  Call("SelectCar", 7);
  EXPECT_TRUE(Shown(g().carLockedParent));
  EXPECT_TRUE(Shown(g().diamondPriceParent));
  EXPECT_FALSE(Shown(g().cashPriceParent));
  EXPECT_EQ(TextOf(g().diamondPriceLabel), "500");
  // An unowned car must offer no upgrade, customization, map or dashboard, and the owned panel
  // stays hidden as well.
  for (const Ref<GameObject>* hidden : {&g().upgradeButton, &g().customizationButtonsParent, &g().openMapsButton,
                                        &g().carDashboardParent, &g().carOwnedParent})
    EXPECT_FALSE(Shown(*hidden));
  Call("SelectCar", 5);
  EXPECT_TRUE(Shown(g().cashPriceParent));
  EXPECT_EQ(TextOf(g().priceLabel), "95,000");
  EXPECT_EQ(TextOf(g().carNameLabel), "MUSCLE");
  // The car on show is painted in its stock colour.
  EXPECT_EQ(game::TheManager::carMainMaterial->color(), g().scp->stockColor);

  Call("SelectCar", 0);
  EXPECT_FALSE(Shown(g().carLockedParent));
  EXPECT_TRUE(Shown(g().upgradeButton));
  EXPECT_FALSE(Shown(g().carOwnedParent));  // the current car needs no selecting
  // The highlight follows the car on show, so the one for index 5 must go out when index 0 is
  // chosen.
  EXPECT_TRUE(Shown(g().carListHighlights[0]));
  EXPECT_FALSE(Shown(g().carListHighlights[5]));
}

TEST_F(GarageShowroom, SelectingMakesAnOwnedCarCurrentAndIgnoresAnUnownedOne) {
  // Ownership is an integer key named by the car's id alone. With this, index 2 is owned while
  // index 1 is not.
  store.SetInt("030", 1);
  OpenGarage();
  Click("CarsButton");
  Call("SelectCar", 1);
  // Called directly rather than clicked, so the handler's own ownership check is tested whether or
  // not its button is on show.
  Call("SelectCarButton");
  EXPECT_EQ(store.GetString("CurrentCarID"), "010");
  EXPECT_TRUE(Shown(g().carsMenuParent));

  Call("SelectCar", 2);
  EXPECT_TRUE(Shown(g().carOwnedParent));
  Click("SelectCarButton");
  EXPECT_EQ(store.GetString("CurrentCarID"), "030");
  // A successful choice closes the car list, whereas the refused one above left it open.
  EXPECT_FALSE(Shown(g().carsMenuParent));
  EXPECT_EQ(ShownCar(), "030");
  EXPECT_TRUE(g().cars[2]->activeSelf());
  EXPECT_EQ(game::TheManager::carObject.Get(), g().cars[2].Get());
}

TEST_F(GarageShowroom, OpenFirstMenuShowsTheStoredCurrentCarAgain) {
  OpenGarage();
  Click("CarsButton");
  // Browsing to an unowned car must not touch the stored choice, so leaving the list brings "010"
  // back.
  Call("SelectCar", 4);
  Click("CarListDoneButton");
  EXPECT_EQ(ShownCar(), "010");
  EXPECT_TRUE(g().cars[0]->activeSelf());
  EXPECT_FALSE(g().cars[4]->activeSelf());
  EXPECT_FALSE(Shown(g().carLockedParent));
}

TEST_F(GarageShowroom, APurchaseIsPaidInFullOrNotAtAll) {
  OpenGarage();
  Click("CarsButton");
  Call("SelectCar", 1);
  // The car costs 12,000. One short of that opens the store panel and never reaches the
  // confirmation; exactly 12,000 is enough to open it.
  store.SetInt("Cash", 11999);
  Click("BuyButton");
  EXPECT_TRUE(Shown(g().storePanel));
  EXPECT_FALSE(Shown("BuyConfirmation"));
  Call("CloseMarket");

  // The dialog opened with enough, then the balance fell before "yes".
  store.SetInt("Cash", 12000);
  Click("BuyButton");
  store.SetInt("Cash", 5000);
  // The balance is compared with the price again at "yes": 5,000 is below 12,000, so nothing is
  // taken and the store panel opens.
  Click("BuyYesButton");
  EXPECT_FALSE(Owned("020"));
  EXPECT_EQ(Cash(), 5000);
  EXPECT_TRUE(Shown(g().storePanel));

  // "No" closes the dialog and changes nothing.
  Call("CloseMarket");
  store.SetInt("Cash", 20000);
  Click("BuyButton");
  Click("BuyNoButton");
  EXPECT_FALSE(Shown("BuyConfirmation"));
  EXPECT_EQ(Cash(), 20000);
  EXPECT_FALSE(Owned("020"));
}

TEST_F(GarageShowroom, ANewCarGetsItsRecordsStockValues) {
  OpenGarage();
  Call("SelectCar", 3);
  store.SetInt("Cash", 40000);
  Call("BuyCar");
  Call("ConfirmYes");
  ASSERT_TRUE(Owned("040"));
  game::ProfileStore p(store);
  // The expected values are read from the record of the car on show, so this holds only while the
  // bought car is still the one shown.
  const game::StockCarProperties& record = *g().scp;
  EXPECT_EQ(p.GetForCar("040", keys::CurrentCamberValue), record.stockCamber);
  EXPECT_EQ(p.GetForCar("040", keys::CurrentSuspensionHeightValue), record.stockSuspensionHeight);
  EXPECT_EQ(p.GetForCar("040", keys::CurrentWeight), record.weight);
  EXPECT_EQ(p.GetForCar("040", keys::StockCarViewDistance), record.stockCarViewDistance);
  EXPECT_EQ(p.GetForCar("040", keys::CurrentCarPointMultiplier), record.stockLevelPointMultiplier);
  EXPECT_EQ(p.GetForCar("040", keys::CurrentBodyColor), record.stockColor);
  EXPECT_EQ(p.GetForCar("040", keys::CurrentCaliperColor), record.stockCaliperColor);
  EXPECT_EQ(p.GetForCar("040", keys::CurrentWindowColor), record.stockWindowColor);
  // From here on the expected values are fixed defaults written into the test, not fields of the
  // record.
  EXPECT_EQ(p.GetForCar("040", keys::CurrentVinylColor), (Color{1, 1, 1, 1}));
  EXPECT_EQ(p.GetForCar("040", keys::CurrentWindowStickerID), "000");
  EXPECT_EQ(p.GetForCar("040", keys::CurrentBuildType), "Street");
  EXPECT_EQ(p.GetForCar("040", keys::CurrentSpoilerID), "010");
  // Asking for the key itself tells a value that was never written from one written as zero or
  // empty.
  for (const char* absent : {"040CurrentHoodID", "040CurrentRimType", "040CarLedEnabled", "040CurrentEngineLevel"})
    EXPECT_FALSE(store.HasKey(absent)) << absent;
  EXPECT_EQ(game::TheManager::currentCarID, "040");
}

TEST_F(GarageShowroom, TheDailyRewardGrantsAShowroomCarWithoutPayment) {
  OpenGarage();
  game::ProfileStore p(store);
  // A colour on the old car shows up a grant that writes its stock values under the wrong id.
  p.SetForCar("010", keys::CurrentBodyColor, Color{0, 0, 1, 1});
  store.SetInt("Cash", 777);
  Call("DailyRewardBtn", 2);
  EXPECT_TRUE(Owned("030"));
  EXPECT_EQ(store.GetString("CurrentCarID"), "030");
  EXPECT_EQ(Cash(), 777);
  EXPECT_EQ(store.GetString("030CurrentRimID"), "R03");
  EXPECT_EQ(p.GetForCar("010", keys::CurrentBodyColor), (Color{0, 0, 1, 1}));
  EXPECT_FALSE(Shown(g().carsLockImage[2]));
  EXPECT_EQ(ShownCar(), "030");

  // Granted again, the car keeps what was paid for on it.
  p.SetForCar("030", keys::CurrentBodyColor, Color{0, 1, 0, 1});
  // The stock values belong to the first grant. If they were written again, the green just stored
  // would be lost.
  Call("DailyRewardBtn", 2);
  EXPECT_EQ(p.GetForCar("030", keys::CurrentBodyColor), (Color{0, 1, 0, 1}));
  Call("DailyRewardBtn", 9);  // no such showroom car: nothing happens
  EXPECT_EQ(store.GetString("CurrentCarID"), "030");
}

TEST_F(GarageShowroom, StatisticsShowTheCarsDistanceInTheChosenUnit) {
  store.SetInt("GameStatus", 1);
  store.SetString("CurrentCarID", "010");
  store.SetInt("010", 1);
  store.SetString("DistanceUnit", "KM");
  // In kilometres the value is shown as it is; in miles it is 1234.5 * 0.621371 = 767.0825, shown
  // as 767.08.
  store.SetFloat("010TotalDrive", 1234.5f);
  // Drift and jump are rounded to whole metres, 321.5 to 322 and 1500.4 to 1,500, and the drift
  // stays in metres after the switch to miles.
  store.SetFloat("010BestDrift", 321.5f);
  store.SetFloat("010BestJump", 1500.4f);
  OpenGarage();
  EXPECT_EQ(TextOf(g().totalDriveLabel), "1,234.5 KM");
  EXPECT_EQ(TextOf(g().bestDriftLabel), "322 M");
  EXPECT_EQ(TextOf(g().bestJumpLabel), "1,500 M");
  Call("UseMile");
  EXPECT_EQ(TextOf(g().totalDriveLabel), "767.08 MI");
  EXPECT_EQ(TextOf(g().bestDriftLabel), "322 M");
}

TEST_F(GarageShowroom, UnderglowFollowsTheStoredLedChoice) {
  store.SetInt("GameStatus", 1);
  store.SetString("CurrentCarID", "010");
  store.SetInt("010", 1);
  store.SetInt("010CarLedEnabled", 1);
  game::ProfileArrays::SetColor(store, "010CurrentCarLedColor", {0, 1, 1, 1});
  OpenGarage();
  game::CarKeeper& keeper = *g().carKeeper;
  ASSERT_TRUE(keeper.ledProjector);
  auto* led = keeper.ledProjector->GetComponentInChildren<Projector>(true);
  auto* shadow = keeper.shadowProjector->GetComponentInChildren<Projector>(true);
  EXPECT_TRUE(keeper.ledProjector->activeSelf());
  // The shadow shrinks when the glow is on: for a glow of size 1 it is 0.7 with LEDs and about
  // 0.87 (1 / 1.15) without.
  EXPECT_FLOAT_EQ(shadow->orthographicSize, led->orthographicSize * 0.7f);
  EXPECT_EQ(game::TheManager::carLedMat->color(), (Color{0, 1, 1, 1}));

  Call("SelectCar", 1);  // no LEDs on this one
  // The manager's keeper is fetched again because a different car is now on show; the earlier
  // reference belongs to the first one.
  game::CarKeeper& other = *g().carKeeper;
  EXPECT_FALSE(other.ledProjector->activeSelf());
  EXPECT_FLOAT_EQ(other.shadowProjector->GetComponentInChildren<Projector>(true)->orthographicSize,
                  other.ledProjector->GetComponentInChildren<Projector>(true)->orthographicSize / 1.15f);
}

TEST_F(GarageShowroom, TheCarSettlesStillAfterItIsShown) {
  OpenGarage(120);
  Rigidbody* body = game::TheManager::carObject->GetComponent<Rigidbody>();
  EXPECT_LT(body->velocity().Length(), 0.05f);
  Vec3 at = g().cars[0]->transform().position();
  // Only the horizontal position is held to the centre of the platform; the resting height is left
  // unchecked.
  EXPECT_NEAR(at.x, 0, 1e-3f);
  EXPECT_NEAR(at.z, 0, 1e-3f);
}

TEST_F(GarageShowroom, TheSingleCarShowroomShowsOnlyTheCurrentCar) {
  OpenGarage();
  // The grant makes "030" current, so a showroom that simply built the first catalogue car would
  // fail here.
  Call("DailyRewardBtn", 2);
  Call("InstantiateCurrentCar");
  // The list now has one entry, so index 0 means the current car and no longer "010".
  ASSERT_EQ(g().cars.size(), 1u);
  GameObject* car = g().firstCarObject.Get();
  ASSERT_NE(car, nullptr);
  EXPECT_EQ(car->GetComponent<game::StockCarProperties>()->carID, "030");
  EXPECT_EQ(game::TheManager::carObject.Get(), car);
  // One child under the platform proves that the eight cars built earlier were removed as well as
  // dropped from the list.
  EXPECT_EQ(g().carPosition->transform().childCount(), 1);
  EXPECT_TRUE(car->GetComponent<game::StockCarProperties>()->rimsFirst[0]);
}

}  // namespace
}  // namespace cw::content
