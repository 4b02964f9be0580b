#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::game {

// Turns an event icon to the rotation of `ct` every frame, so every icon faces the camera. The
// driving scene points `ct` at the chase camera when it builds the car.
class EventIconRotator : public Behaviour<EventIconRotator> {
 public:
  static constexpr std::string_view kTypeName = "EventIconRotator";

  static inline Ref<Transform> ct;

  void Update() override;
};

}  // namespace cw::game
