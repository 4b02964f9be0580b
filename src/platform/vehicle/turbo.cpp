/*
 * Moves the boost pressure towards gas times an rpm ramp, at a fixed rate per second.
 */
#include "platform/vehicle/turbo.h"

#include "platform/core/math.h"

namespace cw {

namespace {
constexpr float kSpoolPerSecond = 1.5f;
constexpr float kDumpPerSecond = 4.0f;
constexpr float kBoostThresholdShare = 0.2f;  // rpm share where the turbo starts to build
constexpr float kFullBoostShare = 0.6f;
}  // namespace

void Turbo::Update(float gas, float rpmShare, float dt) {
  float spool = Clamp01((rpmShare - kBoostThresholdShare) / (kFullBoostShare - kBoostThresholdShare));
  // At rpm share 0.4 the spool is 0.5, so full gas builds 0.5 from zero in a third of a second.
  float target = Clamp01(gas) * spool;
  float rate = target > pressure_ ? kSpoolPerSecond : kDumpPerSecond;
  pressure_ = MoveTowards(pressure_, target, rate * dt);
}

}  // namespace cw
