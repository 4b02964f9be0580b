#pragma once
#include <cstdint>
#include <string_view>

#include "platform/store/key_value_store.h"

namespace cw::game {

// The player's balances ("Cash", "Diamond") and the prices. Amounts are worked out in 64 bits and
// brought back into the int32 the profile holds, so a large balance or a scene price never wraps
// around. Everything that costs money (a car, an upgrade, a paint job, a bet, a retry, extra time,
// an exchange) goes through TryPurchase, which pays in full or not at all.
class Wallet {
 public:
  static constexpr std::string_view kCash = "Cash";
  static constexpr std::string_view kDiamond = "Diamond";

  explicit Wallet(KeyValueStore& store, std::string_view playerPrefix = {}) : store_(store), prefix_(playerPrefix) {}

  int32_t Balance(std::string_view currency) const;
  // What the player has to show and spend: a balance below zero (an edited profile) is 0.
  int32_t Spendable(std::string_view currency) const;
  // A balance below zero (an edited profile) counts as zero; a price of zero or less is never
  // affordable, so a bad price can neither be a gift nor pay the player.
  bool CanAfford(std::string_view currency, int64_t price) const;
  // Rewards, pickups and bonuses: adds `amount` (may be negative), saturating at the int32 range.
  void Add(std::string_view currency, int64_t amount);
  // Checks and pays in one step. Refused — nothing changes — when the balance is short or the
  // price is zero or negative; the caller then opens the market as its screen says.
  [[nodiscard]] bool TryPurchase(std::string_view currency, int64_t price);

  static int32_t Saturate(int64_t value);
  // unit × (level + 1) × carLevel, the price of an upgrade's next level, saturated.
  static int32_t UpgradePrice(int unit, int level, int carLevel);

 private:
  void Write(std::string_view currency, int64_t value);

  KeyValueStore& store_;
  std::string_view prefix_;
};

}  // namespace cw::game
