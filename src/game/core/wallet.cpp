/*
 * Keeps no balance in memory: reads go to the store under a key made from the player prefix and
 * the currency, and changes pass through one private write that saturates.
 */
#include "game/core/wallet.h"

#include <algorithm>
#include <limits>
#include <string>

#include "game/core/profile_keys.h"

namespace cw::game {

int32_t Wallet::Saturate(int64_t value) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int32_t Wallet::UpgradePrice(int unit, int level, int carLevel) {
  // Widening comes before the + 1, so the largest int level does not overflow there. Unit 500,
  // level 2 and carLevel 3 give 500 × 3 × 3 = 4500.
  return Saturate(static_cast<int64_t>(unit) * (static_cast<int64_t>(level) + 1) * carLevel);
}

int32_t Wallet::Balance(std::string_view currency) const { return store_.GetInt(PlayerKey(prefix_, currency), 0); }

int32_t Wallet::Spendable(std::string_view currency) const { return std::max<int32_t>(0, Balance(currency)); }

// Starts from the raw balance, not the spendable one: -50 plus 80 leaves 30.
void Wallet::Add(std::string_view currency, int64_t amount) { Write(currency, Balance(currency) + amount); }

bool Wallet::CanAfford(std::string_view currency, int64_t price) const {
  return price > 0 && Spendable(currency) >= price;
}

bool Wallet::TryPurchase(std::string_view currency, int64_t price) {
  if (!CanAfford(currency, price)) return false;
  Write(currency, static_cast<int64_t>(Spendable(currency)) - price);
  return true;
}

void Wallet::Write(std::string_view currency, int64_t value) {
  store_.SetInt(PlayerKey(prefix_, currency), Saturate(value));
}

}  // namespace cw::game
