#pragma once

namespace cw {

// Car-following parameters of the Intelligent Driver Model.
struct IntelligentDriver {
  float maxAcceleration = 1.6f;  // m/s²
  float comfortBraking = 2.5f;   // m/s²
  float timeHeadway = 1.3f;      // s
  float minimumGap = 2.5f;       // m, bumper to bumper when stopped
  float exponent = 4;            // how sharply acceleration falls towards the desired speed
  float maxBraking = 9;          // m/s², the physical limit the model's answer is clamped to

  // Acceleration (m/s²) at speed `v` with desired speed `desired`, `gap` metres of free road to
  // the leader (bumper to bumper) closing at `closing` m/s (own speed minus the leader's).
  // A gap of infinity means a free road.
  float Acceleration(float v, float desired, float gap, float closing) const;
};

}  // namespace cw
