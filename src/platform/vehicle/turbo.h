#pragma once

namespace cw {

// Boost pressure of a turbocharger: it builds with gas once the engine is past low revs, with a
// little lag, and falls away quickly off the gas.
class Turbo {
 public:
  float pressure() const { return pressure_; }  // 0…1
  void Update(float gas, float rpmShare, float dt);
  // Torque multiplier at the current pressure: 1 + boostScale at full pressure.
  float TorqueMultiplier(float boostScale) const { return 1.0f + boostScale * pressure_; }
  void Reset() { pressure_ = 0; }

 private:
  float pressure_ = 0;
};

}  // namespace cw
