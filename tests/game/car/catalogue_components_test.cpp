// A car model's catalogue and keeper components when the model is instantiated: references into the
// model follow the copy, shared assets and rim templates stay shared.
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "game/car/car_keeper.h"
#include "game/car/lens_flares_array.h"
#include "game/car/part_keeper_simple.h"
#include "game/car/part_properties.h"
#include "game/car/stock_car_properties.h"

namespace cw::game {
namespace {

class CatalogueComponents : public cw::testing::EngineFixture {};

// Instantiating must redirect references that point inside the model to the matching objects of
// the copy, while references that point outside it keep their target.
TEST_F(CatalogueComponents, AnInstanceKeepsItsOwnPartsAndSharesTheModelsAssets) {
  // The rim is a separate object outside the model's tree, which is what makes it a shared
  // template. The test owns it, so it is still alive when its address is compared at the end.
  auto rim = std::make_unique<GameObject>("R01");
  rim->AddComponent<PartProperties>()->partNo = "R01";
  auto material = std::make_shared<Material>("010_Body");

  auto model = std::make_unique<GameObject>("010_Car");
  GameObject* shadow = model->CreateChild("Shadow");
  GameObject* parts = model->CreateChild("Parts");
  GameObject* brakes = model->CreateChild("BrakeLights");
  auto* record = model->AddComponent<StockCarProperties>();
  record->mat = material;
  record->rims = {rim.get()};
  auto* keeper = model->AddComponent<CarKeeper>();
  keeper->shadowProjector = shadow;
  auto* partKeeper = model->AddComponent<PartKeeperSimple>();
  partKeeper->partsParentPosition = parts;
  // The wheel positions are nested under Parts, so the redirecting is also checked below the first
  // level and inside an array.
  for (int w = 0; w < 4; ++w) partKeeper->wheelPositions[w] = parts->CreateChild("Wheel" + std::to_string(w));
  model->AddComponent<LensFlaresArray>()->brakelights = brakes;

  GameObject* car = nullptr;
  LoadScene([&](Scene& s) { car = s.Instantiate(*model); });

  auto* carRecord = car->GetComponent<StockCarProperties>();
  auto* carKeeper = car->GetComponent<CarKeeper>();
  auto* carParts = car->GetComponent<PartKeeperSimple>();
  // Looking the child up by name in the copy gives the expected address; a reference still aimed
  // at the model's own Shadow would differ.
  EXPECT_EQ(carKeeper->shadowProjector.Get(), &car->transform().Find("Shadow")->gameObject());
  EXPECT_EQ(carParts->partsParentPosition.Get(), &car->transform().Find("Parts")->gameObject());
  EXPECT_EQ(carParts->wheelPositions[3].Get(), &car->transform().Find("Parts/Wheel3")->gameObject());
  EXPECT_EQ(car->GetComponent<LensFlaresArray>()->brakelights.Get(),
            &car->transform().Find("BrakeLights")->gameObject());
  // Comparing shared pointers compares addresses, so this demands the same material, not an equal
  // copy.
  EXPECT_EQ(carRecord->mat, material);
  ASSERT_EQ(carRecord->rims.size(), 1u);
  EXPECT_EQ(carRecord->rims[0].Get(), rim.get()) << "rims are templates, not parts of the car";
  for (const auto& slot : carRecord->rimsFirst) EXPECT_FALSE(slot) << "four empty slots";
}

// The result is empty unless the car has both a pitch table and updateEnginePitch set. Levels
// outside the table take the nearest end: with two entries, 20 reads the last and -1 the first.
TEST(CarKeeper, EnginePitchCoversEveryLevel) {
  CarKeeper keeper;
  EXPECT_FALSE(keeper.EnginePitchFor(0)) << "no table";
  keeper.enginePitch = {1.2f, 1.3f};
  EXPECT_FALSE(keeper.EnginePitchFor(0)) << "the car does not tune its pitch";
  keeper.updateEnginePitch = true;
  EXPECT_FLOAT_EQ(*keeper.EnginePitchFor(0), 1.2f);
  EXPECT_FLOAT_EQ(*keeper.EnginePitchFor(1), 1.3f);
  EXPECT_FLOAT_EQ(*keeper.EnginePitchFor(20), 1.3f);
  EXPECT_FLOAT_EQ(*keeper.EnginePitchFor(-1), 1.2f);
}

}  // namespace
}  // namespace cw::game
