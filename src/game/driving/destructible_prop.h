#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::game {

// A breakable prop: what replaces it when the car hits it, and its bounty.
class DestructibleProp : public Behaviour<DestructibleProp> {
 public:
  static constexpr std::string_view kTypeName = "DestructibleProp";

  Ref<GameObject> objectToInstantiate;  // a template (the debris)
  int bountyPower = 0;
};

}  // namespace cw::game
