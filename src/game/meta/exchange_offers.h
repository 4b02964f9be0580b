#pragma once
#include <array>
#include <string_view>

namespace cw::game {

// A pack of the diamond exchange: diamonds paid, cash received.
struct ExchangeOffer {
  int requiredDiamond;
  int cashToBuy;
  std::string_view badge;  // shown on the pack; empty for none
};

// Smallest first. A diamond is worth about 250 cash in the car prices (a 500-diamond supercar
// sits beside 95,000-cash muscle), so the small pack pays that and larger packs pay more per
// diamond: 250, 300 and 350.
inline constexpr std::array<ExchangeOffer, 3> kExchangeOffers = {{
    {10, 2'500, ""},
    {50, 15'000, "POPULAR"},
    {200, 70'000, "BEST VALUE"},
}};

}  // namespace cw::game
