#pragma once
#include <string>
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::game {

// Names of the driving controller operations a volume runs on entry and exit.
class InteractiveTrigger : public Behaviour<InteractiveTrigger> {
 public:
  static constexpr std::string_view kTypeName = "InteractiveTrigger";

  std::string voidEnterName;
  std::string voidExitName;
};

}  // namespace cw::game
