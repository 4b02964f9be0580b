#include "platform/vehicle/slip_limiter.h"

#include <cmath>

#include "platform/core/math.h"

namespace cw {

namespace {
constexpr float kRecoverPerSecond = 6.0f;  // torque share regained per second below the limit
constexpr float kBackOffPerSlip = 4.0f;    // share dropped per unit of slip beyond the limit
}  // namespace

float SlipLimiter::Update(float slip, float limit, float dt) {
  float excess = std::fabs(slip) - limit;
  if (excess > 0)
    share_ = Clamp01(share_ * (1.0f - Clamp01(excess * kBackOffPerSlip + 0.25f)));
  else
    share_ = Clamp01(share_ + kRecoverPerSecond * dt);
  return share_;
}

}  // namespace cw
