#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::content {

// Drives its object round a circle on the ground, facing along its way: something moving for the
// follow cameras to watch.
class CircleRunner : public Behaviour<CircleRunner> {
 public:
  static constexpr std::string_view kTypeName = "CircleRunner";

  Vec3 centre;
  float radius = 12;  // m
  float speed = 25;   // degrees per second

  void Update() override;

 private:
  float angle_ = 0;  // degrees
};

}  // namespace cw::content
