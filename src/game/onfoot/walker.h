#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace cw {
class PhysicsSystem;
class Rigidbody;
struct Collision;
}  // namespace cw

namespace cw::game {

// The walking character's input and movement. Being enabled is what "the walking input is on"
// means: the game switches it off while the player sits in the car. It reads the on-screen
// joystick, the "Horizontal"/"Vertical" axes (keyboard, gamepad, a script's held `input`) and
// Shift to run, sets the body's velocity relative to the walking camera's heading, turns toward
// the move direction, keeps to the ground and steps up kerbs, and sets the Animator's "Speed".
// The object carries a dynamic Rigidbody (rotation frozen) and a CapsuleCollider.
class Walker : public Behaviour<Walker> {
 public:
  static constexpr std::string_view kTypeName = "Walker";
  static constexpr int kLayer = 13;  // "Walker": the walker and the limp body, left out of its own queries
  static constexpr uint32_t kQueryMask = ~(1u << kLayer);

  float walkSpeed = 1.6f;          // m/s
  float runSpeed = 4.0f;           // m/s
  float turnSpeed = 540;           // degrees per second toward the move direction
  float stepHeight = 0.35f;        // m: a kerb up to this is climbed
  float radius = 0.3f;             // m, the capsule's
  Ref<Transform> cameraTransform;  // the walking camera: forward is its heading on the ground

  // The on-screen joystick (x right, y forward, each -1..1) and its run flag, written by the widget.
  static inline Vec2 joystick;
  static inline bool joystickRun = false;

  // Called for each contact while the walker moves: what it hit and the move direction.
  std::function<void(const Collision&, Vec3 direction)> onMoveHit;

  Vec3 moveDirection;  // world, unit or zero: where the input asks to go this frame
  bool running = false;
  bool grounded = false;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const Collision& collision) override { Hit(collision); }
  void OnCollisionStay(const Collision& collision) override { Hit(collision); }

 private:
  void Hit(const Collision& collision);
  void StepUp(Rigidbody& body, PhysicsSystem& physics);
};

}  // namespace cw::game
