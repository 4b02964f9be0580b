#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::game {

// A fan: turns about its own x axis by `speed` degrees every physics step.
class BasicTurner : public Behaviour<BasicTurner> {
 public:
  static constexpr std::string_view kTypeName = "BasicTurner";

  float speed = 1;  // degrees per physics step

  void Start() override;
  void FixedUpdate() override;
};

}  // namespace cw::game
