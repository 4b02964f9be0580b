#pragma once
#include <string>
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::game {

// Which map a map view shows and what it cost (data only; the garage's map cards sell the maps).
class MapProperties : public Behaviour<MapProperties> {
 public:
  static constexpr std::string_view kTypeName = "MapProperties";

  std::string mapID;
  int mapCost = 0;  // cash
};

}  // namespace cw::game
