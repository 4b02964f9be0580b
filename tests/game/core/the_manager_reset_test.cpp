// TheManager::ResetAll: every part of the hub back to the values a fresh game starts with.
#include <gtest/gtest.h>

#include <memory>

#include "game/core/the_manager.h"
#include "platform/render/material.h"

namespace cw::game {
namespace {

TEST(TheManagerReset, EveryPartGoesBackToItsDefaults) {
  TheManager::currentCarID = "050";
  TheManager::currentEngineLevel = 7;
  TheManager::softnessMultiplier = 0.5f;
  TheManager::brakeLightMat = std::make_shared<Material>("brake");
  TheManager::lastWatchedRewarded = 12;
  TheManager::trafficMode = true;
  TheManager::mileMultiplier = 0.621371f;
  TheManager::currentSpeedUnit = "MPH";
  std::weak_ptr<Material> material = TheManager::brakeLightMat;

  TheManager::ResetAll();

  EXPECT_EQ(TheManager::currentCarID, "");
  EXPECT_EQ(TheManager::currentEngineLevel, 0);
  EXPECT_FLOAT_EQ(TheManager::softnessMultiplier, 0.92f);
  EXPECT_TRUE(material.expired()) << "the hub lets go of what it held";
  EXPECT_FLOAT_EQ(TheManager::lastWatchedRewarded, -1800);
  EXPECT_FALSE(TheManager::trafficMode);
  EXPECT_FLOAT_EQ(TheManager::mileMultiplier, 1);
  EXPECT_EQ(TheManager::currentSpeedUnit, "");
}

TEST(TheManagerReset, TheHubsNamesAreItsPartsValues) {
  // Code reaching a field through its part or through TheManager sees one value.
  TheManager::currentCarID = "010";
  EXPECT_EQ(CurrentCar::values.currentCarID, "010");
  BuiltCar::values.carInstantiated = true;
  EXPECT_TRUE(TheManager::carInstantiated);
  TheManager::ResetAll();
}

}  // namespace
}  // namespace cw::game
