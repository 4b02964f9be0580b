/*
 * Passes a car's hits to its system; without one they are ignored.
 */
#include "platform/traffic/traffic_car.h"

#include "platform/traffic/traffic_system.h"

namespace cw {

void TrafficCar::OnCollisionEnter(const Collision& collision) {
  if (system_) system_->OnHit(index_, collision);
}

}  // namespace cw
