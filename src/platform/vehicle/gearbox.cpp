/*
 * Times gear changes and picks gears for an automatic. ShiftTo stores the wanted gear and a delay,
 * and Advance has to be called each step to count it down and engage. ChooseAutomaticGear keeps no
 * state and returns a gear in the same numbering: -1 is reverse, 0 the first forward gear.
 */
#include "platform/vehicle/gearbox.h"

#include <algorithm>
#include <cmath>

#include "platform/vehicle/engine_model.h"

namespace cw {

void Gearbox::ShiftTo(int gear, int totalGears, float delaySeconds) {
  int top = std::max(totalGears - 1, 0);
  gear = std::clamp(gear, -1, top);
  // Asking again for the target gear does not restart the delay.
  if (gear == targetGear()) return;
  pending_ = gear;
  if (delaySeconds <= 0) {
    Engage(gear);
    return;
  }
  shifting_ = true;
  timer_ = delaySeconds;
}

void Gearbox::Advance(float dt) {
  if (!shifting_) return;
  timer_ -= dt;
  // A hair of tolerance so a delay that is a whole number of steps ends on its last step.
  if (timer_ <= 1e-5f) Engage(pending_);
}

int ChooseAutomaticGear(const AutoShiftInputs& in) {
  float speedKmh = in.forwardSpeed * 3.6f;
  bool gas = in.gas > 0.1f;
  bool brake = in.brake > 0.1f;
  // Near standstill the brake alone selects reverse and gas alone first gear; both pedals together
  // change nothing.
  if (std::fabs(speedKmh) < kStandstillKmh) {
    if (in.gear >= 0 && brake && !gas) return -1;
    if (in.gear < 0 && gas && !brake) return 0;
  }
  if (in.gear < 0 || !in.ratios || in.ratios->empty() || !in.grounded) return in.gear;

  const std::vector<float>& ratios = *in.ratios;
  int top = static_cast<int>(ratios.size()) - 1;
  int gear = std::min(in.gear, top);
  float roadRpm = WheelRpmAt(std::max(in.forwardSpeed, 0.0f), in.wheelRadius);
  // Wheelspin can raise wheelRpm above the road's rpm, but an upshift must also land high enough
  // by road rpm, so spinning alone does not cause one.
  float wheelRpm = std::max(std::fabs(in.wheelRpm), roadRpm);
  auto engineRpm = [&](float rpm, int g) { return rpm * ratios[g] * in.finalDrive; };
  float up = kUpshiftRpmShare * in.redlineRpm;
  float down = kDownshiftRpmShare * in.redlineRpm;
  if (gear < top && engineRpm(wheelRpm, gear) > up &&
      engineRpm(roadRpm, gear + 1) > kUpshiftLandingShare * in.redlineRpm)
    return gear + 1;
  // Road rpm is used so locked wheels do not force a downshift, and the lower gear must stay below
  // the upshift point, or the box would hunt between the two.
  if (gear > 0 && engineRpm(roadRpm, gear) < down && engineRpm(roadRpm, gear - 1) < up) return gear - 1;
  return gear;
}

}  // namespace cw
