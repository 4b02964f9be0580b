#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::content {

// Paints the shared part materials (hood, roof, spoiler, calipers, rims, windows) with the current
// car's stored colours and puts its stored vinyl on its body material when its scene is created,
// as the garage leaves them; a colour never stored takes the car's stock colour. For scenes reached without the garage
// (the driving test, photo scenes). Put it before the component that builds the car.
class StoredPartPaint : public Behaviour<StoredPartPaint> {
 public:
  static constexpr std::string_view kTypeName = "StoredPartPaint";

  // Before any car builder, also one that declares an early order (the driving set-up builds the car before everything
  // else).
  int ExecutionOrder() const override { return -900; }
  void Awake() override;
};

}  // namespace cw::content
