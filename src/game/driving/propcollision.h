#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::game {

// On the player's car: a street prop (tag "prop") it runs into comes loose, getting a rigid body
// of its own so the hit throws it about.
class propcollision : public Behaviour<propcollision> {
 public:
  static constexpr std::string_view kTypeName = "propcollision";
  static constexpr float kPropMass = 20;  // kg

  void OnCollisionEnter(const Collision& collision) override;
};

// A blast sphere that is gone half a second after its first frame.
class bomsphere : public Behaviour<bomsphere> {
 public:
  static constexpr std::string_view kTypeName = "bomsphere";
  static constexpr float kLifetime = 0.5f;  // s

  void Start() override;
};

}  // namespace cw::game
