#pragma once
#include <string>
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::game {

// On each rim, tyre, hood and spoiler model.
class PartProperties : public Behaviour<PartProperties> {
 public:
  static constexpr std::string_view kTypeName = "PartProperties";

  std::string partNo;  // rim part number, or the tyre size ID on tyres
  int price = 0;       // cash
  std::string name;    // the global key its purchase marker is stored under
};

}  // namespace cw::game
