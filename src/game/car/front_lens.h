#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::game {

// A headlight flare whose brightness follows the car's head-lens strength.
class FrontLens : public Behaviour<FrontLens> {
 public:
  static constexpr std::string_view kTypeName = "FrontLens";

  // The lens pivot in front of the current car, set when a car is built.
  static inline Ref<Transform> pivot;

  void Start() override;
  void Update() override;

 private:
  float baseBrightness_ = 1;
};

}  // namespace cw::game
