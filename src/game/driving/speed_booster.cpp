#include "game/driving/speed_booster.h"

namespace cw::game {

void SpeedBooster::FixedUpdate() {
  Rigidbody* body = carRigidbody.Get();
  if (!body) return;
  body->AddForce(body->transform().rotation() * Vec3{0, 0, kForce});
}

}  // namespace cw::game
