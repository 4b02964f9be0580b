/*
 * Walking is split in two: Update turns input into moveDirection and running, and FixedUpdate
 * turns those into velocity, rotation and, through StepUp, small lifts onto kerbs. moveDirection
 * is either zero or a unit vector on the ground plane, and the speed, the step probes and Hit rely
 * on that. Enabling claims the shared axis reader; disabling gives it up and clears the direction,
 * which also stops contacts from being reported.
 */
#include "game/onfoot/walker.h"

#include <cmath>

#include "game/core/player_input_route.h"
#include "platform/animation/animator.h"
#include "platform/core/contact.h"
#include "platform/core/engine.h"
#include "platform/input/driving_actions.h"
#include "platform/input/input_system.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody.h"

namespace cw::game {

namespace {
Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
}  // namespace

void Walker::OnEnable() { PlayerInputRoute::axisReader = this; }

void Walker::OnDisable() {
  // Another reader may have taken over since, and it must not be cleared.
  if (PlayerInputRoute::axisReader.Get() == this) PlayerInputRoute::axisReader = {};
  moveDirection = {};
  // The game plays its own states while the input is off; locomotion must not take them over.
  if (auto* animator = gameObject().GetComponent<Animator>()) animator->SetBool("Locomotion", false);
}

void Walker::Update() {
  Vec2 stick = joystick;
  bool run = joystickRun;
  if (const auto* input = engine().GetSystem<InputSystem>()) {
    const float h = input->GetAxis("Horizontal"), v = input->GetAxis("Vertical");
    // The stronger source wins whole; the two are not summed. Axes (1, 0) beat a stick at (0.4,
    // 0.3), as 1 > 0.7, and a tie keeps the stick.
    if (std::fabs(h) + std::fabs(v) > std::fabs(stick.x) + std::fabs(stick.y)) stick = {h, v};
    run = run || input->actions().Held(*input, driving_actions::kNitro);  // the nitro control runs
  }
  Vec3 forward = Vec3::Forward();
  if (Transform* camera = cameraTransform.Get()) {
    const Vec3 f = Flat(camera->forward());
    // A camera looking straight up or down has no heading on the ground, so the world's forward
    // stays in use.
    if (f.Length() > 1e-3f) forward = f.Normalized();
  }
  const Vec3 right = Cross(Vec3::Up(), forward);
  Vec3 wish = right * stick.x + forward * stick.y;
  // Both axes at full give a length of 1.41, so the cap keeps diagonals from reading as faster.
  const float amount = std::fmin(wish.Length(), 1.0f);
  // Input up to 0.1 counts as standing still. Normalizing drops the strength of the push, which
  // lives on only in the Animator's Speed.
  moveDirection = amount > 0.1f ? wish.Normalized() : Vec3{};
  running = run && amount > 0.1f;
  if (auto* animator = gameObject().GetComponent<Animator>()) {
    animator->SetBool("Locomotion", true);
    animator->SetFloat("Speed", amount > 0.1f ? amount * (running ? runSpeed : walkSpeed) : 0.0f);
  }
}

void Walker::FixedUpdate() {
  auto* body = gameObject().GetComponent<Rigidbody>();
  PhysicsSystem* physics = PhysicsSystem::Of(*this);
  if (!body || body->isKinematic || !physics) return;
  Transform& t = transform();
  // Ground: a short sphere cast down from the hips.
  RaycastHit ground;
  const Vec3 feet = body->position();
  grounded =
      physics->SphereCast(feet + Vec3{0, 0.5f, 0}, radius * 0.9f, Vec3{0, -1, 0}, ground, 0.5f + 0.08f, kQueryMask) &&
      ground.rigidbody != body;
  const float speed = moveDirection.Length() > 0 ? (running ? runSpeed : walkSpeed) : 0.0f;
  Vec3 v = body->velocity();
  const Vec3 target = moveDirection * speed;
  // Full control on the ground, a little in the air.
  const float control = grounded ? 1.0f : 0.1f;
  // In the air each physics step closes a tenth of the gap: from 0 toward 4 m/s gives 0.4, then
  // 0.76. Vertical speed is left out, so falling goes on.
  v.x = LerpUnclamped(v.x, target.x, control);
  v.z = LerpUnclamped(v.z, target.z, control);
  if (grounded && v.y > 0 && speed == 0) v.y = 0;  // no sliding up after a kerb
  body->SetVelocity(v);
  if (speed > 0) {
    const Quat want = Quat::LookRotation(moveDirection);
    const float angle = Angle(t.rotation(), want);
    const float step = turnSpeed * engine().time().fixedDeltaTime;
    // With a 0.02 s step the limit is 10.8 degrees, so a 90 degree turn begins with a Slerp of
    // 0.12. An angle of 0 takes the first branch and is never divided by.
    t.SetRotation(angle <= step ? want : Slerp(t.rotation(), want, step / angle));
    if (grounded) StepUp(*body, *physics);
  }
}

void Walker::StepUp(Rigidbody& body, PhysicsSystem& physics) {
  // Blocked low ahead but clear above the step height: lift onto the kerb.
  const Vec3 feet = body.position();
  RaycastHit low;
  if (!physics.Raycast(feet + Vec3{0, 0.05f, 0}, moveDirection, low, radius + 0.15f, kQueryMask) ||
      low.rigidbody == &body)
    return;
  if (low.normal.y > 0.7f) return;  // a slope, walked up by itself
  // Cast 0.05 m above the step height and 0.1 m further than the low ray, so anything taller than
  // a step stops the climb.
  if (physics.Raycast(feet + Vec3{0, stepHeight + 0.05f, 0}, moveDirection, radius + 0.25f, kQueryMask))
    return;  // a wall
  RaycastHit top;
  // The downward probe starts just past the capsule's edge and ends at foot level, so it finds
  // only tops above the feet.
  const Vec3 above = feet + moveDirection * (radius + 0.15f) + Vec3{0, stepHeight + 0.05f, 0};
  if (!physics.Raycast(above, Vec3{0, -1, 0}, top, stepHeight + 0.05f, kQueryMask) || top.normal.y < 0.7f) return;
  const float rise = top.point.y - feet.y;
  if (rise <= 0.01f || rise > stepHeight) return;
  // A 0.2 m kerb lifts the body by 0.21 m, just clear of the top, and 0.05 m forward onto it.
  transform().SetPosition(feet + Vec3{0, rise + 0.01f, 0} + moveDirection * 0.05f);
}

void Walker::Hit(const Collision& collision) {
  if (onMoveHit && moveDirection.Length() > 0) onMoveHit(collision, moveDirection);
}

}  // namespace cw::game
