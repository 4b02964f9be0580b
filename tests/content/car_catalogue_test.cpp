// The car catalogue table: the showroom its IDs make, plausible stock values and a naming scheme
// whose purchase markers meet no other stored key.
#include "content/catalogue/car_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/car/car_keeper.h"
#include "game/car/stock_car_properties.h"
#include "game/core/profile_keys.h"
#include "game/core/stored_keys.h"

namespace cw::content {
namespace {

// Checks the car catalogue as data, without an engine: order and prices in the showroom, value
// ranges, wheel choices and the names under which purchases are stored. The showroom tests sort
// the rows by model name first, because a car's place in that order, not its row, decides what it
// is used for. The last tests cover the naming helpers and the copying of one row into the record
// and the keeper. The constant is the number of leading cars in name order that count as on sale.
constexpr size_t kShowroomSize = 8;

// The pointers refer to rows of the catalogue itself, so they stay valid only as long as that
// table does.
std::vector<const CarCatalogueEntry*> InNameOrder() {
  std::vector<const CarCatalogueEntry*> cars;
  for (const CarCatalogueEntry& e : CarCatalogue()) cars.push_back(&e);
  // The models' folder lists "CarPrefabs/<id>_Car" in name order.
  std::sort(cars.begin(), cars.end(),
            [](auto* a, auto* b) { return std::string(a->carID) + "_Car" < std::string(b->carID) + "_Car"; });
  return cars;
}

TEST(CarCatalogue, TheIdsMakeTheShowroom) {
  auto cars = InNameOrder();
  ASSERT_GE(cars.size(), 10u);
  std::set<std::string_view> ids;
  for (auto* car : cars) {
    // insert returns false in second when the ID is already in the set, which is how a duplicate
    // shows.
    EXPECT_TRUE(ids.insert(car->carID).second) << car->carID << " twice";
    EXPECT_EQ(car->carID.size(), 3u);
    // With three digits in every ID, string order and number order agree, so "020" comes before
    // "190".
    EXPECT_TRUE(std::all_of(car->carID.begin(), car->carID.end(), [](char c) { return c >= '0' && c <= '9'; }));
  }
  EXPECT_EQ(cars[0]->carID, "010") << "the starter leads the showroom";
  EXPECT_EQ(cars[0]->price, 0);
  EXPECT_TRUE(ids.count("190")) << "the story scene's car";
  auto story = std::find_if(cars.begin(), cars.end(), [](auto* c) { return c->carID == "190"; });
  // The distance from the front is the car's index in name order; 8 or more puts it behind the
  // showroom's indices 0 to 7.
  EXPECT_GE(story - cars.begin(), static_cast<long>(kShowroomSize)) << "the story car is not on sale";

  int diamondCars = 0;
  // diamondPrice is a yes-or-no mark, price being the amount in either currency, so the sum counts
  // the diamond cars.
  for (size_t i = 0; i < kShowroomSize; ++i) diamondCars += cars[i]->diamondPrice;
  EXPECT_GE(diamondCars, 2);
  // Indices 2 to 5 are the daily-reward cars.
  for (size_t i = 2; i <= 5; ++i) EXPECT_GT(cars[i]->price, 0) << "a reward car is worth something";
}

TEST(CarCatalogue, PricesRiseThroughTheShowroomCashCarsFirst) {
  auto cars = InNameOrder();
  for (size_t i = 1; i < kShowroomSize; ++i) {
    const auto* a = cars[i - 1];
    const auto* b = cars[i];
    // Fails only on a step from diamonds back to cash, so the currency can change once at most.
    // Amounts are compared just between neighbours in the same currency: cash 900 followed by
    // diamonds 50 is in order.
    EXPECT_FALSE(a->diamondPrice && !b->diamondPrice) << b->carID << " is for cash after a diamond car";
    if (a->diamondPrice == b->diamondPrice) {
      EXPECT_LT(a->price, b->price) << a->carID << " then " << b->carID;
    }
  }
}

TEST(CarCatalogue, StockValuesArePlausibleForTheController) {
  for (const CarCatalogueEntry& car : CarCatalogue()) {
    SCOPED_TRACE(std::string(car.carID));
    EXPECT_GE(car.requiredLevel, 1);
    EXPECT_GE(car.stockTorque, 300);
    EXPECT_LE(car.stockTorque, 700);
    EXPECT_GE(car.stockTopSpeed, 180);
    EXPECT_LE(car.stockTopSpeed, 330);
    EXPECT_GT(car.stockHandling, 0);
    EXPECT_LE(car.stockHandling, 1);
    EXPECT_GT(car.stockGearDelay, 0);
    EXPECT_GT(car.stockOffroadAbility, 0.8f) << "the off-road bar starts above empty";
    EXPECT_GT(car.weight, 800);
    EXPECT_GE(car.stockCamber, 0);
    EXPECT_LE(car.stockCamber, 15) << "the garage's camber slider reaches 15";
    // The drivable build clamps to 0.06…0.5 and the garage's slider spans 0.02…0.22.
    EXPECT_GE(car.stockSuspensionHeight, 0.06f);
    // The lower limit is the build's and the upper one the slider's, so a stock height between
    // them is kept by the build and can be shown by the slider.
    EXPECT_LE(car.stockSuspensionHeight, 0.22f);
    EXPECT_GT(car.stockCarViewDistance, 3);
    EXPECT_GT(car.stockLevelPointMultiplier, 0);
    EXPECT_GT(car.headLensStrenght, 0);
    EXPECT_EQ(car.stockColor.a, 1);
    EXPECT_FALSE(car.carType.empty());
    EXPECT_FALSE(car.fuelType.empty());
    EXPECT_GE(car.vinylCount, 1) << "texture 0 is the stock vinyl";
    auto pitch = EnginePitchTable(car);
    // Engine levels run from 0 to kMaxEngineLevel inclusive, hence the extra entry. It is asserted
    // because front and back below need a table that isn't empty.
    ASSERT_EQ(pitch.size(), static_cast<size_t>(kMaxEngineLevel + 1)) << "a pitch for every engine level";
    EXPECT_GT(pitch.front(), 0.8f) << "above the controller's idle pitch";
    EXPECT_LT(pitch.front(), pitch.back());
  }
}

TEST(CarCatalogue, StockWheelsNameTheCarsOwnRimsAndAKnownTyreSize) {
  for (const CarCatalogueEntry& car : CarCatalogue()) {
    SCOPED_TRACE(std::string(car.carID));
    // A stock rim outside this list would put a new car on a rim that its own list doesn't offer.
    EXPECT_NE(std::find(car.rims.begin(), car.rims.end(), car.stockRimID), car.rims.end());
    std::set<std::string_view> offered(car.rims.begin(), car.rims.end());
    // The set drops repeats, so a rim listed twice makes it smaller than the list.
    EXPECT_EQ(offered.size(), car.rims.size()) << "a rim offered twice";
    for (std::string_view rim : car.rims) EXPECT_NE(FindRimDesign(rim), nullptr) << rim;
    EXPECT_NE(std::find(kTireSizeIDs.begin(), kTireSizeIDs.end(), car.stockTireSizeID), kTireSizeIDs.end());
  }
  EXPECT_EQ(kTireSizeIDs.front(), "010");
  EXPECT_EQ(kTireSizeIDs.back(), "070");
}

TEST(CarCatalogue, PurchaseMarkersMeetNoOtherKey) {
  std::vector<std::string> markers;
  for (const RimDesign& rim : kRimDesigns) markers.push_back(RimMarkerName(rim.partNo));
  for (const CarCatalogueEntry& car : CarCatalogue())
    for (const std::string& name : VinylTextureNames(car)) markers.push_back(name);

  // A rim and a vinyl with the same name would share one purchase mark, so both kinds go into this
  // one set.
  std::set<std::string> seen;
  const std::string_view composite[] = {"Map",
                                        "DiamondCollected",
                                        "CollectibleMap",
                                        game::event_types::kTimeTrial,
                                        game::event_types::kParkour,
                                        game::event_types::kSpeedCamera,
                                        game::event_types::kDriftExtreme,
                                        game::event_types::kStreetShow};
  for (const std::string& name : markers) {
    EXPECT_TRUE(seen.insert(name).second) << name << " twice";
    ASSERT_FALSE(name.empty());
    // Per-car keys begin with the car's ID, as in "050CurrentHoodID", so a marker must not begin
    // with a digit.
    EXPECT_FALSE(name[0] >= '0' && name[0] <= '9') << name << " could be read as a car's key";
    for (const game::StoredKeyInfo& key : game::kStoredKeys) EXPECT_NE(name, key.name);
    // These keys are completed at run time, so comparing whole names is not enough. A result of 0
    // from rfind means that the marker starts with the prefix.
    for (std::string_view prefix : composite) EXPECT_NE(name.rfind(prefix, 0), 0u) << name << " starts like " << prefix;
  }
  // Pins the exact spelling: a purchase stored under such a name would no longer be found if the
  // scheme changed.
  EXPECT_EQ(VinylTextureName("010", 0), "Vinyl_010_0");
  EXPECT_EQ(RimMarkerName("R03"), "Rim_R03");
}

TEST(CarCatalogue, ARowFillsTheRecordAndTheKeeper) {
  const CarCatalogueEntry* row = FindCatalogueEntry("050");
  ASSERT_NE(row, nullptr);
  game::StockCarProperties record;
  ApplyCatalogueEntry(*row, record);
  EXPECT_EQ(record.carID, "050");
  EXPECT_EQ(record.requiredLevel, row->requiredLevel);
  EXPECT_EQ(record.price, row->price);
  EXPECT_EQ(record.diamondPrice, row->diamondPrice);
  EXPECT_EQ(record.stockRimID, row->stockRimID);
  EXPECT_EQ(record.stockTireSizeID, row->stockTireSizeID);
  EXPECT_EQ(record.stockTorque, row->stockTorque);
  EXPECT_EQ(record.stockTopSpeed, row->stockTopSpeed);
  EXPECT_EQ(record.stockHandling, row->stockHandling);
  EXPECT_EQ(record.stockGearDelay, row->stockGearDelay);
  EXPECT_EQ(record.stockOffroadAbility, row->stockOffroadAbility);
  EXPECT_EQ(record.stockColor, row->stockColor);
  EXPECT_EQ(record.stockWindowColor, row->stockWindowColor);
  EXPECT_EQ(record.stockCarViewDistance, row->stockCarViewDistance);
  EXPECT_EQ(record.stockLevelPointMultiplier, row->stockLevelPointMultiplier);
  EXPECT_EQ(record.weight, row->weight);
  EXPECT_EQ(record.carType, row->carType);

  game::CarKeeper keeper;
  ApplyCatalogueEntry(*row, keeper);
  EXPECT_TRUE(keeper.updateEnginePitch);
  EXPECT_EQ(keeper.enginePitch, EnginePitchTable(*row));
  // An unknown ID gives null, so callers have to test the result, as this test does for its own
  // row.
  EXPECT_EQ(FindCatalogueEntry("999"), nullptr);
}

}  // namespace
}  // namespace cw::content
