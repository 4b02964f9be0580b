#pragma once
#include <string_view>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"

namespace cw::game {

// Turns a floating challenge icon about the vertical to face the gameplay camera `ct` (set by
// the driving set-up), so its labels read from the car.
class EventIconRotator : public Behaviour<EventIconRotator> {
 public:
  static constexpr std::string_view kTypeName = "EventIconRotator";
  static inline Ref<Transform> ct;

  void LateUpdate() override;
};

}  // namespace cw::game
