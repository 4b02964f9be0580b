#pragma once
#include <string_view>
#include <vector>

#include "platform/core/game_object.h"

namespace cw::game {

// The ordered checkpoints of a challenge layout.
class CheckPointKeeper : public Behaviour<CheckPointKeeper> {
 public:
  static constexpr std::string_view kTypeName = "CheckPointKeeper";

  std::vector<Ref<GameObject>> checkpoints;
};

}  // namespace cw::game
