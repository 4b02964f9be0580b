// A reward car is owned and current afterwards; only a car new to the player is reported new, so
// its defaults are written once and never over choices the player paid for.
#include "game/meta/reward_car.h"

#include <gtest/gtest.h>

#include "platform/store/memory_store.h"

namespace cw::game {
namespace {

TEST(RewardCar, ANewCarBecomesOwnedAndCurrent) {
  MemoryStore store;
  store.SetString("CurrentCarID", "010");
  EXPECT_TRUE(GrantRewardCar(store, "040"));
  EXPECT_EQ(store.GetInt("040"), 1);
  EXPECT_EQ(store.GetString("CurrentCarID"), "040");
}

TEST(RewardCar, ACarAlreadyOwnedIsNotNewAndKeepsItsKeys) {
  MemoryStore store;
  store.SetInt("040", 1);
  store.SetString("040CurrentRimID", "R07");
  store.SetInt("040CurrentEngineLevel", 12);
  EXPECT_FALSE(GrantRewardCar(store, "040"));
  EXPECT_EQ(store.GetInt("040"), 1);
  EXPECT_EQ(store.GetString("CurrentCarID"), "040");
  EXPECT_EQ(store.GetString("040CurrentRimID"), "R07");
  EXPECT_EQ(store.GetInt("040CurrentEngineLevel"), 12);
}

}  // namespace
}  // namespace cw::game
