#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw {
class Label;
}

namespace cw::game {

// The on-screen arrow pointing the walking player back to the car, with the distance in metres.
// Hidden within 30 m of the car. The car is taken on the first frame (the vehicle controller's
// object); a scene without one only keeps the arrow still.
class IntelligentDistanceCalculator1 : public Behaviour<IntelligentDistanceCalculator1> {
 public:
  static constexpr std::string_view kTypeName = "IntelligentDistanceCalculator1";
  static constexpr float kHideWithin = 30;  // m

  Ref<Transform> playerCamera;
  Ref<Transform> target;
  Ref<Transform> arrow2D_Object;
  Ref<GameObject> arrowImage;
  Ref<GameObject> destinatonImage;
  Ref<Label> distanceWithArrow_Text;
  float distance = 0;  // m, last measured

  void Start() override;
  void Update() override;
};

}  // namespace cw::game
