// The helpers of the scenes a run can open without the garage: the first-run car settings and
// the part paint the garage would have left.
#include <gtest/gtest.h>

#include "content/cars/first_run_car_setup.h"
#include "content/cars/stored_part_paint.h"
#include "content_car_fixture.h"
#include "game/car/car_material_paths.h"
#include "game/core/profile_keys.h"

namespace cw::content {
namespace {

// Opens a bare scene holding the first-run setup and the stored part paint, then reads back what
// they left in the profile store and in the shared car materials. The components do their work as
// the scene loads, so a test writes its stored keys before Open and checks after it. A car's own
// keys are its ID followed by the key name, such as "040CurrentRimID".
class SceneHelpers : public cw::testing::CarContentFixture {
 protected:
  void Open() {
    LoadScene(
        [](Scene& s) {
          s.CreateObject("FirstRun")->AddComponent<FirstRunCarSetup>();
          s.CreateObject("PartPaint")->AddComponent<StoredPartPaint>();
        },
        "Helpers");
  }
};

TEST_F(SceneHelpers, ACarNeverSetUpGetsTheNewCarSettings) {
  store.SetString("CurrentCarID", "040");
  Open();
  const CarCatalogueEntry& car = *FindCatalogueEntry("040");
  EXPECT_EQ(store.GetString("040CurrentRimID"), car.stockRimID);
  EXPECT_EQ(store.GetString("040CurrentTireSizeID"), car.stockTireSizeID);
  EXPECT_EQ(store.GetString("040CurrentTireType"), "Standard");
  EXPECT_EQ(store.GetString("040CurrentVinylName"), VinylTextureName("040", 0));
  EXPECT_FLOAT_EQ(store.GetFloat("040CurrentSuspensionHeightValue"), car.stockSuspensionHeight);
}

// Tire type and rim are stored but the tire size is not, and it must stay missing: a car that has
// been set up is not topped up key by key. The 1.2 replaces the 1.0 the fixture stores.
TEST_F(SceneHelpers, StoredChoicesAreLeftAsTheyAre) {
  store.SetString("CurrentCarID", "020");
  store.SetString("020CurrentTireType", "Standard");
  store.SetString("020CurrentRimID", "R04");
  store.SetFloat("CarViewDistanceMultiplier", 1.2f);
  Open();
  EXPECT_EQ(store.GetString("020CurrentRimID"), "R04");
  EXPECT_FALSE(store.HasKey("020CurrentTireSizeID"));
  EXPECT_FLOAT_EQ(store.GetFloat("CarViewDistanceMultiplier"), 1.2f);
}

TEST_F(SceneHelpers, PartsTakeTheirStoredColourOrTheCarsStockColour) {
  store.SetString("CurrentCarID", "060");
  // Only the hood gets a stored colour, so the roof and caliper show the two fallbacks.
  game::ProfileStore(store).SetForCar("060", game::keys::CurrentHoodColor, Color{0, 0, 1, 1});
  Open();
  auto& r = engine->resources();
  EXPECT_EQ(r.LoadAsset<Material>(game::car_materials::kHood)->color(), (Color{0, 0, 1, 1}));
  EXPECT_EQ(r.LoadAsset<Material>(game::car_materials::kRoof)->color(), FindCatalogueEntry("060")->stockColor);
  EXPECT_EQ(r.LoadAsset<Material>(game::car_materials::kCaliper)->color(),
            FindCatalogueEntry("060")->stockCaliperColor);
}

}  // namespace
}  // namespace cw::content
