/*
 * Awake hooks into the Walker on the same object so that its contacts reach Push, while trigger
 * crossings go out through onEnterCarZone.
 */
#include "game/onfoot/player_collider.h"

#include "game/onfoot/walker.h"
#include "platform/core/contact.h"
#include "platform/physics/rigidbody.h"

namespace cw::game {

void PlayerCollider::Awake() {
  if (auto* walker = gameObject().GetComponent<Walker>())
    walker->onMoveHit = [self = Ref<PlayerCollider>(this)](const Collision& hit, Vec3 direction) {
      // The walker keeps this callback, so the component is held as a Ref and checked on each
      // call.
      if (PlayerCollider* c = self.Get()) c->Push(hit, direction);
    };
}

void PlayerCollider::Push(const Collision& hit, Vec3 direction) const {
  if (!hit.other) return;
  auto* body = hit.other->GetComponent<Rigidbody>();
  if (!body || body->isKinematic || direction.y < -0.3f) return;
  // The velocity is replaced, not added to, whatever the body's mass: direction (0.6, 0, 0.8) at
  // pushPower 2 gives (1.2, 0, 1.6).
  body->SetVelocity({direction.x * pushPower, 0, direction.z * pushPower});
}

void PlayerCollider::OnTriggerEnter(GameObject& other) {
  if (other.CompareTag(kEnterCarTag) && onEnterCarZone) onEnterCarZone(true);
}

void PlayerCollider::OnTriggerExit(GameObject& other) {
  if (other.CompareTag(kEnterCarTag) && onEnterCarZone) onEnterCarZone(false);
}

}  // namespace cw::game
