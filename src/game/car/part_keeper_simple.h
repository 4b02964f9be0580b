#pragma once
#include <array>
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::game {

// Anchors of a car's body parts and wheels.
class PartKeeperSimple : public Behaviour<PartKeeperSimple> {
 public:
  static constexpr std::string_view kTypeName = "PartKeeperSimple";

  Ref<GameObject> partsParentPosition;  // body parts and added effects hang here
  // Front left, front right, rear left, rear right.
  std::array<Ref<GameObject>, 4> wheelPositions;
};

}  // namespace cw::game
