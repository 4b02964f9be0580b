#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::game {

// Shows `objectToDisable` (a detail cluster) only while the gameplay camera is nearer than
// `distance`. Outside a driving scene there is no gameplay camera and the object is left as it is.
class DistanceDisableObject : public Behaviour<DistanceDisableObject> {
 public:
  static constexpr std::string_view kTypeName = "DistanceDisableObject";

  float distance = 100;  // m
  Ref<GameObject> objectToDisable;

  void Start() override;
  void Update() override;
};

}  // namespace cw::game
