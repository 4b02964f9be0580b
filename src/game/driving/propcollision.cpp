/*
 * Loosens props the car hits and removes blast spheres after their lifetime.
 */
#include "game/driving/propcollision.h"

#include "game/core/the_manager.h"
#include "platform/core/contact.h"
#include "platform/core/engine.h"
#include "platform/physics/rigidbody.h"

namespace cw::game {

void propcollision::OnCollisionEnter(const Collision& collision) {
  GameObject* other = collision.other;
  // A prop that already has a body is skipped, so repeated hits add just one.
  if (TheManager::menu || !other || !other->CompareTag("prop") || other->GetComponent<Rigidbody>()) return;
  other->AddComponent<Rigidbody>()->mass = kPropMass;
}

void bomsphere::Start() { engine().Destroy(&gameObject(), kLifetime); }

}  // namespace cw::game
