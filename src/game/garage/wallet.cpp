/*
 * Keeps each balance in the store under a key built from prefix and currency; changes are computed
 * in 64 bits and clamped to 32 by Write.
 */
#include "game/garage/wallet.h"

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
  // Unit 500, level 2, carLevel 3 gives 500 × 3 × 3 = 4500; level 0 still costs one unit per
  // carLevel.
  return Saturate(static_cast<int64_t>(unit) * (static_cast<int64_t>(level) + 1) * carLevel);
}

int32_t Wallet::Balance(std::string_view currency) const { return store_.GetInt(PlayerKey(prefix_, currency), 0); }

void Wallet::Add(std::string_view currency, int64_t amount) { Write(currency, Balance(currency) + amount); }

void Wallet::Pay(std::string_view currency, int64_t price) {
  // Paying 700 from 500 leaves 0, so affordability has to be checked beforehand.
  Write(currency, std::max<int64_t>(0, static_cast<int64_t>(Balance(currency)) - price));
}

void Wallet::Write(std::string_view currency, int64_t value) {
  store_.SetInt(PlayerKey(prefix_, currency), Saturate(value));
}

}  // namespace cw::game
