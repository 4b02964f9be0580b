#pragma once

namespace cw {

// Keeps one wheel's slip near the grip peak by scaling the torque on it: anti-lock brakes scale the
// brake torque, traction control the drive torque. It backs off at once when the slip passes the
// limit and gives the torque back gradually, so the wheel hunts around the peak of its friction
// curve instead of locking or spinning.
class SlipLimiter {
 public:
  // Share of the requested torque to apply this step (0…1).
  float share() const { return share_; }
  // `slip` is the wheel's slip magnitude, `limit` the slip of its grip peak.
  float Update(float slip, float limit, float dt);
  void Reset() { share_ = 1; }

 private:
  float share_ = 1;
};

}  // namespace cw
