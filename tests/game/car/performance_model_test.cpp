// The performance model: stock values and upgrade levels become the vehicle controller's settings,
// the garage's bars and the nitro tank.
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "game/car/car_keeper.h"
#include "game/car/stock_car_properties.h"
#include "game/controls/nos_button.h"
#include "game/core/the_manager.h"
#include "platform/vehicle/vehicle_controller.h"

namespace cw::game {
namespace {

// Upgrade levels by part, with 0 meaning stock. The defaults let a case name only the parts it
// raises.
struct Levels {
  int engine = 0, transmission = 0, turbo = 0, tire = 0, suspension = 0, nitro = 0;
};

// Registers a catalogue model for car 100 and builds a separate car that carries only the
// controller and the keeper. The stock figures can therefore come only from the registered
// template, and the results are read from the TheManager statics and the controller.
class PerformanceModel : public cw::testing::EngineFixture {
 protected:
  std::unique_ptr<GameObject> car = std::make_unique<GameObject>("100_Car");  // kept out of any scene
  VehicleController* controller = nullptr;
  CarKeeper* keeper = nullptr;

  void SetUp() override {
    EngineFixture::SetUp();
    engine->resources().RegisterTemplate("CarPrefabs/100_Car", [] {
      auto model = std::make_unique<GameObject>();
      auto* record = model->AddComponent<StockCarProperties>();
      record->carID = "100";
      record->stockTorque = 400;
      record->stockTopSpeed = 200;
      record->stockHandling = 0.9f;
      record->stockGearDelay = 0.4f;
      record->stockOffroadAbility = 1.4f;
      record->carType = "Coupe";
      record->fuelType = "Petrol";
      record->weight = 1250;
      return model;
    });
    controller = car->AddComponent<VehicleController>();
    keeper = car->AddComponent<CarKeeper>();
    // The same ID begins the stored level keys and the template name, so all three have to agree
    // for the levels and stock values to be found.
    TheManager::currentCarID = "100";
    TheManager::vehicleController = controller;
    TheManager::carKeeper = keeper;
  }
  void TearDown() override {
    // Clears the static links before the car they point to is destroyed with the fixture.
    TheManager::ResetAll();
    EngineFixture::TearDown();
  }

  // Writes all six levels on every call, so a level raised by one case is back at 0 in the next
  // unless it is named again.
  void StoreLevels(const Levels& l) {
    store.SetInt("100CurrentEngineLevel", l.engine);
    store.SetInt("100CurrentTransmissionLevel", l.transmission);
    store.SetInt("100CurrentTurboLevel", l.turbo);
    store.SetInt("100CurrentTireLevel", l.tire);
    store.SetInt("100CurrentSuspensionLevel", l.suspension);
    store.SetInt("100CurrentNitroLevel", l.nitro);
  }
};

TEST_F(PerformanceModel, AStockCarDrivesOnItsCatalogueValues) {
  StoreLevels({});
  TheManager::SetCarPerformance(*engine);

  // The controller gets scaled figures: torque 400 / 1.4 is about 285.7 and speed 200 / 1.2 about
  // 166.7. Handling and gear delay arrive unscaled.
  EXPECT_FLOAT_EQ(controller->maxEngineTorque, 400 / 1.4f);
  EXPECT_FLOAT_EQ(controller->maxSpeed, 200 / 1.2f);
  EXPECT_FLOAT_EQ(controller->steerHelperStrength, 0.9f);
  EXPECT_FLOAT_EQ(controller->gearShiftDelay, 0.4f);
  EXPECT_FLOAT_EQ(controller->brakeTorque, 6000);
  EXPECT_FLOAT_EQ(controller->turboBoostScale, 0);
  EXPECT_FALSE(controller->useTurbo);
  EXPECT_FALSE(controller->useNitro);
  EXPECT_FLOAT_EQ(controller->maxEngineSoundVolume, 1);
  EXPECT_EQ(controller->driveline, Driveline::AllWheelDrive);
  EXPECT_FLOAT_EQ(TheManager::maxNosTank, 100);
  EXPECT_FLOAT_EQ(NOSButton::extraNos, 0);
}

// An engine level adds 90 torque and 3 speed, a turbo level 40 and 2, so engine 2 with turbo 1
// reaches speed 200 + 6 + 2 = 208. A transmission level adds 1 speed, 1/60 handling and 1/20
// off-road ability, and takes 1/30 off the gear delay. Tyres add 1/60 handling and 1/15 off-road,
// suspension 1/70 and 1/25.
TEST_F(PerformanceModel, UpgradesAddToTheStockValues) {
  struct Case {
    Levels levels;
    float torqueToSet, speedToSet, handlingToSet, gearDelay, offroad, turbo, extraNos;
  };
  const Case cases[] = {
      // Engine 2 and turbo 1: 400 + 180 + 40.
      {{.engine = 2, .turbo = 1}, 620, 208, 0.9f, 0.4f, 1.4f, 1 / 14.0f, 0},
      {{.transmission = 3}, 400, 203, 0.9f + 3 / 60.0f, 0.4f - 0.1f, 1.4f + 0.15f, 0, 0},
      {{.tire = 6}, 400, 200, 1.0f, 0.4f, 1.8f, 0, 0},
      {{.suspension = 7}, 400, 200, 1.0f, 0.4f, 1.68f, 0, 0},
      {{.nitro = 8}, 400, 200, 0.9f, 0.4f, 1.4f, 0, 0.2f},
      // Enough transmission levels make the delay negative; nothing clamps it.
      {{.transmission = 20}, 400, 220, 0.9f + 1 / 3.0f, 0.4f - 2 / 3.0f, 2.4f, 0, 0},
  };
  for (const Case& c : cases) {
    StoreLevels(c.levels);
    // Stock values are loaded first and the upgrades added on top. Calling the two steps directly
    // shows the figures before they are scaled or clamped for the controller.
    TheManager::GetStockPerformanceValues(*engine);
    TheManager::GetPerformanceValues(*engine);
    EXPECT_FLOAT_EQ(TheManager::engineTorqueToSet, c.torqueToSet);
    EXPECT_FLOAT_EQ(TheManager::maxSpeedToSet, c.speedToSet);
    EXPECT_NEAR(TheManager::steerHelperToSet, c.handlingToSet, 1e-6f);
    EXPECT_NEAR(TheManager::gearDelayToSet, c.gearDelay, 1e-6f);
    EXPECT_NEAR(TheManager::currentOffroadAbility, c.offroad, 1e-6f);
    EXPECT_FLOAT_EQ(TheManager::turboToSet, c.turbo);
    EXPECT_FLOAT_EQ(TheManager::extraNosToSet, c.extraNos);
  }
}

TEST_F(PerformanceModel, TorqueAndSpeedReachTheControllerScaled) {
  StoreLevels({.engine = 2, .turbo = 1});
  TheManager::SetCarPerformance(*engine);
  EXPECT_FLOAT_EQ(controller->maxEngineTorque, 620 / 1.4f);
  EXPECT_FLOAT_EQ(controller->maxSpeed, 208 / 1.2f);
  EXPECT_TRUE(controller->useTurbo);
  EXPECT_FLOAT_EQ(controller->turboBoostScale, 1 / 14.0f);
}

// Three engine levels give 400 + 3 × 90 = 670. If the second call started from the first one's
// result instead of the stock value, it would give 940.
TEST_F(PerformanceModel, SettingThePerformanceTwiceDoesNotAccumulate) {
  StoreLevels({.engine = 3});
  TheManager::SetCarPerformance(*engine);
  TheManager::SetCarPerformance(*engine);
  EXPECT_FLOAT_EQ(TheManager::engineTorqueToSet, 670);
}

TEST_F(PerformanceModel, TheNitroTankGrowsAtLevelsEightAndFifteen) {
  struct Case {
    int nitro;
    float tank;
    bool useNitro;
  };
  // The levels sit on both sides of the steps at 8 and 15. Level 7 already has nitro but still the
  // basic tank of 100.
  const Case cases[] = {{0, 100, false}, {7, 100, true},  {8, 200, true},
                        {14, 200, true}, {15, 300, true}, {20, 300, true}};
  for (const Case& c : cases) {
    StoreLevels({.nitro = c.nitro});
    TheManager::SetCarPerformance(*engine);
    EXPECT_FLOAT_EQ(TheManager::maxNosTank, c.tank) << "nitro level " << c.nitro;
    EXPECT_EQ(controller->useNitro, c.useNitro) << "nitro level " << c.nitro;
    EXPECT_FLOAT_EQ(NOSButton::extraNos, c.nitro / 40.0f);

    // A nearly empty tank first, so the refill has to change the amount to match the size just
    // set.
    controller->nitroAmount = 3;
    TheManager::RefillNOSTank();
    EXPECT_FLOAT_EQ(controller->nitroAmount, c.tank);
  }
}

// Tyre level 12 gives 0.9 + 12/60 = 1.1. The controller's steering help stops at 1.0, while the
// bar divides the unclamped 1.1 by 1.5 and so keeps growing past level 6.
TEST_F(PerformanceModel, HandlingIsClampedOnTheControllerButNotInTheGarageBar) {
  struct Case {
    int tire;
    float onController;
    float bar;
  };
  const Case cases[] = {
      {0, 0.9f, 0.9f / 1.5f},
      {6, 1.0f, 1.0f / 1.5f},
      {12, 1.0f, 1.1f / 1.5f},
  };
  for (const Case& c : cases) {
    StoreLevels({.tire = c.tire});
    TheManager::SetCarPerformance(*engine);
    EXPECT_NEAR(controller->steerHelperStrength, c.onController, 1e-6f) << "tyre level " << c.tire;
    TheManager::GetNormalizedPerformanceValues(*engine, true);
    EXPECT_NEAR(TheManager::normalizedHandling, c.bar, 1e-6f) << "tyre level " << c.tire;
  }
}

TEST_F(PerformanceModel, TheCarAlwaysDrivesAllFourWheelsWhateverItsLabel) {
  struct Case {
    int transmission;
    std::string_view label;
  };
  // The label changes between levels 1 and 2 and again between 9 and 10. It is only text for
  // display and has no effect on the driveline the controller gets.
  const Case cases[] = {{0, "FWD"}, {1, "FWD"}, {2, "RWD"}, {9, "RWD"}, {10, "AWD"}};
  for (const Case& c : cases) {
    StoreLevels({.transmission = c.transmission});
    // Starts from another driveline, so the expected value must have been written by this call and
    // not left over from the previous case.
    controller->driveline = Driveline::FrontWheelDrive;
    TheManager::SetCarPerformance(*engine);
    EXPECT_EQ(controller->driveline, Driveline::AllWheelDrive) << "transmission level " << c.transmission;
    TheManager::GetNormalizedPerformanceValues(*engine, true);
    EXPECT_EQ(TheManager::currentDriveline, c.label) << "transmission level " << c.transmission;
  }
}

TEST_F(PerformanceModel, GarageBarsFollowTopSpeedNitroAndOffroadAbility) {
  StoreLevels({.engine = 10, .transmission = 4, .turbo = 5, .tire = 3, .suspension = 5, .nitro = 10});
  // The torque bar is (244 - 150) / 400 + 10/50 = 0.435, where 10 is the nitro level. Off-road
  // ability adds up to 1.4 + 0.6 = 2.0, which gives (2.0 - 0.8) / 6 = 0.2.
  TheManager::GetNormalizedPerformanceValues(*engine, true);
  // Speed 200 + 30 + 10 + 4 = 244; the bar ignores torque.
  EXPECT_NEAR(TheManager::normalizedTorque, (244 - 150) / 400.0f + 10 / 50.0f, 1e-6f);
  EXPECT_NEAR(TheManager::normalizedHandling, (0.9f + 4 / 60.0f + 5 / 70.0f + 3 / 60.0f) / 1.5f + 0.04f, 1e-6f);
  EXPECT_NEAR(TheManager::normalizedOffroad, (1.4f + 0.2f + 0.2f + 0.2f - 0.8f) / 6, 1e-6f);
  EXPECT_EQ(TheManager::currentCarType, "Coupe");
  EXPECT_EQ(TheManager::currentFuelType, "Petrol");
  EXPECT_FLOAT_EQ(TheManager::currentWeight, 1250);
}

TEST_F(PerformanceModel, EngineSoundPitchFollowsTheEngineLevelWhenTheCarTunesIt) {
  keeper->enginePitch = {1.5f, 1.6f, 1.7f};
  // 9 is not in the pitch table, so it shows whether the call wrote a pitch at all.
  controller->maxEngineSoundPitch = 9;

  keeper->updateEnginePitch = false;
  StoreLevels({.engine = 1});
  TheManager::SetCarPerformance(*engine);
  EXPECT_FLOAT_EQ(controller->maxEngineSoundPitch, 9) << "left alone";

  // The same stored level 1 now picks the table's second entry, because levels index it from 0.
  keeper->updateEnginePitch = true;
  TheManager::SetCarPerformance(*engine);
  EXPECT_FLOAT_EQ(controller->maxEngineSoundPitch, 1.6f);

  StoreLevels({.engine = 7});  // past the table: its last entry
  TheManager::SetCarPerformance(*engine);
  EXPECT_FLOAT_EQ(controller->maxEngineSoundPitch, 1.7f);
}

TEST_F(PerformanceModel, WithoutABuiltCarOnlyTheSharedValuesChange) {
  // Only the link is cleared; the fixture's car still exists. Both calls must skip the controller
  // yet still update the shared tank size and extra nitro, here 300 and 15/40 = 0.375.
  TheManager::vehicleController = nullptr;
  StoreLevels({.nitro = 15});
  TheManager::SetCarPerformance(*engine);
  TheManager::RefillNOSTank();
  EXPECT_FLOAT_EQ(TheManager::maxNosTank, 300);
  EXPECT_FLOAT_EQ(NOSButton::extraNos, 15 / 40.0f);
}

}  // namespace
}  // namespace cw::game
