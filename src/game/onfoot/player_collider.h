#pragma once
#include <functional>
#include <string_view>

#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace cw {
struct Collision;
}

namespace cw::game {

// On the walker, always on (also while the walking input is off): pushes loose bodies the walker
// walks into, and tells the game when the walker steps into or out of a car's "EnterCar" volume.
class PlayerCollider : public Behaviour<PlayerCollider> {
 public:
  static constexpr std::string_view kTypeName = "PlayerCollider";
  static constexpr std::string_view kEnterCarTag = "EnterCar";

  float pushPower = 2;  // m/s given to a pushed body
  std::function<void(bool inside)> onEnterCarZone;

  void Awake() override;
  void OnTriggerEnter(GameObject& other) override;
  void OnTriggerExit(GameObject& other) override;

  // The walker's movement hit something: a loose body is pushed along the ground.
  void Push(const Collision& hit, Vec3 direction) const;
};

}  // namespace cw::game
