#pragma once

namespace cw {
class Inspector;
}

namespace cw::content {

// What the script's `state` can read about the built car: "Car.id", "Car.speed" (km/h),
// "Car.distance" (m from where it was built), "Car.position", "Car.rotation" (Euler degrees), "Car.gear", "Car.rpm",
// "Car.grounded", "Car.rims", "Car.tires", "Car.calipers" (how many are mounted).
void PublishCarState(Inspector& inspector);

}  // namespace cw::content
