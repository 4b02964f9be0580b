// Loading the current car's identity and stored choices into TheManager.
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "game/car/stock_car_properties.h"
#include "game/core/the_manager.h"

namespace cw::game {
namespace {

// The two cars have different required levels, 1 and 3, so the loaded level shows which car's
// record was read.
class CurrentCarValues : public cw::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    AddCar("010", 1);
    AddCar("050", 3);
    TheManager::ResetAll();
  }
  void AddCar(const std::string& id, int level) {
    // The factory runs later, when the car is looked up, so it keeps its own copies of the ID and
    // level. The record hangs on the car object itself, and the path "CarPrefabs/010_Car" is built
    // from the ID.
    engine->resources().RegisterTemplate("CarPrefabs/" + id + "_Car", [id, level] {
      auto car = std::make_unique<GameObject>();
      auto* record = car->AddComponent<StockCarProperties>();
      record->carID = id;
      record->requiredLevel = level;
      return car;
    });
  }
  // What the garage writes when a car becomes owned.
  void StoreNewCarChoices(const std::string& id) {
    // Each choice is stored under the car's ID followed by the choice's name, so two cars never
    // share one. Hood and rim type are deliberately absent here; a later test relies on that.
    store.SetString(id + "CurrentRimID", "R01");
    store.SetString(id + "CurrentTireSizeID", "040");
    store.SetString(id + "CurrentTireType", "Standard");
    store.SetString(id + "CurrentTireSideID", "010");
    store.SetString(id + "CurrentSpoilerID", "010");
    store.SetString(id + "CurrentRoofScoopID", "010");
    store.SetString(id + "CurrentVinylType", "Plain");
    store.SetString(id + "CurrentVinylName", "Vinyl_" + id + "_0");
    store.SetString(id + "CurrentWindowStickerID", "000");
  }
};

TEST_F(CurrentCarValues, TheStartingCarReadsItsNewCarChoices) {
  store.SetString("CurrentCarID", "010");
  StoreNewCarChoices("010");

  // True means that the car's ID is taken from the store before its choices are read.
  TheManager::GetCurrentCarValues(*engine, true);

  EXPECT_EQ(TheManager::currentCarID, "010");
  EXPECT_EQ(TheManager::currentCarLevel, 1);
  EXPECT_EQ(TheManager::currentTireType, "Standard");
  EXPECT_EQ(TheManager::currentSpoilerID, "010");
  EXPECT_EQ(TheManager::currentRoofScoopID, "010");
  EXPECT_EQ(TheManager::currentVinylType, "Plain");
  // The vinyl's ID comes from the key ending in CurrentVinylName, so the field and the key differ
  // in name.
  EXPECT_EQ(TheManager::currentVinylID, "Vinyl_010_0");
  EXPECT_EQ(TheManager::currentWindowStickerID, "000");
  EXPECT_EQ(TheManager::currentTireSideID, "010");
  EXPECT_EQ(TheManager::currentRimID, "R01");
  EXPECT_EQ(TheManager::currentTireSizeID, "040");
  // A choice that was never stored reads as empty text and doesn't stop the others from loading.
  EXPECT_EQ(TheManager::currentHoodID, "");
  EXPECT_EQ(TheManager::currentRimType, "");
}

TEST_F(CurrentCarValues, WithoutRealValuesTheCallersCarIsLoaded) {
  store.SetString("CurrentCarID", "010");
  store.SetString("050CurrentRimID", "R05");
  store.SetString("010CurrentRimID", "R01");

  TheManager::currentCarID = "050";  // the car on display
  // With false, the stored ID 010 is ignored and 050 stays current. Both the level and the rim
  // must then come from 050, so a mix of the two cars would show up here.
  TheManager::GetCurrentCarValues(*engine, false);

  EXPECT_EQ(TheManager::currentCarID, "050");
  EXPECT_EQ(TheManager::currentCarLevel, 3);
  EXPECT_EQ(TheManager::currentRimID, "R05");
}

TEST_F(CurrentCarValues, AStoredCarThatIsNotInTheCatalogueFallsBackToTheStarterWithoutLosingTheStore) {
  // No template is registered for 999. The fallback changes only what is in memory: the stored ID
  // stays, so the player's choice is still there if that car can be found again.
  store.SetString("CurrentCarID", "999");
  StoreNewCarChoices("010");

  TheManager::GetCurrentCarValues(*engine, true);

  EXPECT_EQ(TheManager::currentCarID, "010");
  EXPECT_EQ(TheManager::currentCarLevel, 1);
  EXPECT_EQ(TheManager::currentTireType, "Standard");
  EXPECT_EQ(store.GetString("CurrentCarID"), "999");
}

TEST_F(CurrentCarValues, AProfileWithoutACarYetUsesTheStarter) {
  // A missing ID takes the same way as an unknown one. The level of 1 comes from the starter's
  // record, not from the store, which is empty.
  TheManager::GetCurrentCarValues(*engine, true);
  EXPECT_EQ(TheManager::currentCarID, "010");
  EXPECT_EQ(TheManager::currentCarLevel, 1);
  EXPECT_FALSE(store.HasKey("CurrentCarID")) << "choosing the car is the garage's job";
}

TEST_F(CurrentCarValues, ViewDistanceComesFromTheBuiltCarsRecord) {
  // With no car built there is no record to ask, and the distance is 0.
  TheManager::carObject = nullptr;
  EXPECT_EQ(TheManager::stockCarViewDistance(), 0);

  // The registered templates don't set a view distance, so 6.5 can come only from the object
  // living in this scene.
  LoadScene([](Scene& s) {
    auto* car = s.CreateObject("050_Car");
    car->AddComponent<StockCarProperties>()->stockCarViewDistance = 6.5f;
    TheManager::carObject = car;
  });
  EXPECT_FLOAT_EQ(TheManager::stockCarViewDistance(), 6.5f);

  // carObject was last pointed at the car of the scene being replaced. Reading the distance
  // afterwards must give 0 instead of reaching into a destroyed object.
  LoadScene({}, "Next");  // the car is gone with its scene
  EXPECT_EQ(TheManager::stockCarViewDistance(), 0);
}

}  // namespace
}  // namespace cw::game
