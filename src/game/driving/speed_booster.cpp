/*
 * Each physics step ends the boost if its watched pad is gone, otherwise pushes the car.
 */
#include "game/driving/speed_booster.h"

#include "game/car/car_collision.h"
#include "platform/core/engine.h"

namespace cw::game {

void SpeedBooster::FixedUpdate() {
  if (watchTrigger && !(trigger && trigger->activeInHierarchy())) {
    // Watching stops first, so a further step could not narrow the view a second time.
    Watch(nullptr);
    CarCollision::WidenBoostFov(-1);
    engine().Destroy(&gameObject());
    return;
  }
  Rigidbody* body = carRigidbody.Get();
  if (!body) return;
  body->AddForce(body->transform().rotation() * Vec3{0, 0, kForce});
}

}  // namespace cw::game
