// Balances and prices stay inside the int32 the profile holds.
#include "game/core/wallet.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/store/memory_store.h"

namespace cw::game {
namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// The sums leave the int32 range on both sides: kMin + 5 - 100 would land 95 below it, and the
// last step adds an amount that itself needs int64.
TEST(Wallet, AddingSaturatesAtTheInt32Range) {
  MemoryStore store;
  Wallet wallet(store);
  store.SetInt("Cash", kMax - 10);
  wallet.Add(Wallet::kCash, 500);
  EXPECT_EQ(store.GetInt("Cash"), kMax);
  store.SetInt("Diamond", kMin + 5);
  wallet.Add(Wallet::kDiamond, -100);
  EXPECT_EQ(store.GetInt("Diamond"), kMin);
  wallet.Add(Wallet::kDiamond, static_cast<int64_t>(kMax) * 4);
  EXPECT_EQ(store.GetInt("Diamond"), kMax);
}

TEST(Wallet, APurchaseIsPaidInFullOrRefusedChangingNothing) {
  struct Case {
    int32_t balance;
    int64_t price;
    bool paid;
    int32_t after;
  };
  // An equal price is paid and leaves 0. A price of kMax + 7 would turn negative if narrowed to
  // int32, so it has to be compared at full width. Zero and negative prices are refused, otherwise
  // -5 would add money to the balance.
  const Case cases[] = {
      {1000, 1000, true, 0},   {1000, 400, true, 600},
      {100, 101, false, 100},  {100, static_cast<int64_t>(kMax) + 7, false, 100},
      {100, 0, false, 100},    {100, -5, false, 100},
      {kMin, -5, false, kMin}, {-50, 10, false, -50},
      {kMax, kMax, true, 0},
  };
  for (const Case& c : cases) {
    MemoryStore store;
    Wallet wallet(store);
    store.SetInt("Cash", c.balance);
    EXPECT_EQ(wallet.TryPurchase(Wallet::kCash, c.price), c.paid) << c.balance << " " << c.price;
    EXPECT_EQ(store.GetInt("Cash"), c.after) << c.balance << " " << c.price;
  }
}

// The prefix is part of the key: player "A" has "ACash", and both balances live side by side in
// one store.
TEST(Wallet, TheBalanceIsReadBehindThePlayerPrefix) {
  MemoryStore store;
  store.SetInt("ACash", 70);
  store.SetInt("Cash", 5);
  EXPECT_EQ(Wallet(store, "A").Balance(Wallet::kCash), 70);
  EXPECT_EQ(Wallet(store).Balance(Wallet::kCash), 5);
}

TEST(Wallet, UpgradePricesGrowWithLevelAndCarLevelAndSaturate) {
  struct Case {
    int unit, level, carLevel;
    int32_t price;
  };
  // The price is unit * (level + 1) * carLevel, so 300 at level 4 for car level 3 gives 300 * 5 *
  // 3 = 4500. The fifth case comes to 8,000,000,000 and stops at kMax.
  const Case cases[] = {{400, 0, 1, 400},  {400, 19, 1, 8000},       {300, 4, 3, 4500},
                        {250, 0, 5, 1250}, {2000000000, 1, 2, kMax}, {0, 10, 4, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(Wallet::UpgradePrice(c.unit, c.level, c.carLevel), c.price)
        << c.unit << " " << c.level << " " << c.carLevel;
  int64_t total = 0;
  for (int level = 0; level < 20; ++level) total += Wallet::UpgradePrice(400, level, 1);
  // 210 is 1 + 2 + ... + 20, the sum of level + 1 over the twenty levels, giving 84,000.
  EXPECT_EQ(total, 400 * 1 * 210);
}

}  // namespace
}  // namespace cw::game
