/*
 * Turns a rigidbody a little further each physics step and publishes its speed and angles.
 */
#include "game/props/rigidbody_rotator.h"

#include "game/props/prop_state.h"
#include "platform/core/engine.h"
#include "platform/physics/rigidbody.h"

namespace cw::game {

void RigidbodyRotator::Awake() {
  if (!rb) rb = gameObject().GetComponent<Rigidbody>();
}

void RigidbodyRotator::FixedUpdate() {
  Rigidbody* body = rb.Get();
  if (!body) return;
  float step = TimeOf(*this).deltaTime;
  // Multiplying on the right applies the step about the body's own axes. A velocity of 100 with a
  // 0.02 s step gives 100 × 0.7 × 0.02 = 1.4 degrees.
  body->MoveRotation(body->rotation() * Quat::Euler(velocity * (kSpeedFactor * step)));
}

void RigidbodyRotator::Start() {
  PublishPropFields<RigidbodyRotator>(
      *this, {{"velocity", [](const RigidbodyRotator& p) -> InspectValue { return VectorText(p.velocity); }},
              {"rotation",
               [](const RigidbodyRotator& p) -> InspectValue { return VectorText(p.transform().eulerAngles()); }}});
}

}  // namespace cw::game
