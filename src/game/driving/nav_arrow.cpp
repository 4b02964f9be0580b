/*
 * Keeps the arrow above the car and turned to its target, holding its rotation when the two nearly
 * coincide.
 */
#include "game/driving/nav_arrow.h"

namespace cw::game {

void NavArrow::LateUpdate() {
  Transform* car = carTransform.Get();
  if (!car) return;
  Vec3 at = car->position() + above;
  transform().SetPosition(at);
  if (Transform* t = target.Get()) {
    Vec3 to = t->position() - at;
    if (to.Length() > 1e-3f) transform().SetRotation(Quat::LookRotation(to));
  }
}

}  // namespace cw::game
