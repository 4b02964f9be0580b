#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw {
class Rigidbody;
}

namespace cw::game {

// Windmill blades and other turning bodies: each physics step the (kinematic) body is turned by
// `velocity` × 0.7 degrees per second about its own axes, so it pushes what it hits.
class RigidbodyRotator : public Behaviour<RigidbodyRotator> {
 public:
  static constexpr std::string_view kTypeName = "RigidbodyRotator";
  static constexpr float kSpeedFactor = 0.7f;

  Ref<Rigidbody> rb;  // empty: the body on this object
  Vec3 velocity;      // degrees per second

  void Start() override;
  void Awake() override;
  void FixedUpdate() override;
};

}  // namespace cw::game
