#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>

namespace cw::game {

// A stored balance plus an amount, held to the int32 range instead of wrapping.
inline int32_t AddToBalance(int32_t balance, int64_t amount) {
  const int64_t sum = static_cast<int64_t>(balance) + amount;
  return static_cast<int32_t>(
      std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace cw::game
