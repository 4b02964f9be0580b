#pragma once

namespace cw {

// What the driver wants this frame, apart from whoever produced it (touch controls, keyboard,
// gamepad, AI or a replay) and from the car that reads it.
struct DriveInput {
  float steer = 0;      // -1 full left … 1 full right
  float throttle = 0;   // 0 … 1
  float brake = 0;      // 0 … 1
  float handbrake = 0;  // 0 … 1
  float boost = 1;      // nitro thrust factor; 1 = no nitro

  // The released state the driving scene returns to on pause, resume and set-up.
  void Release() { *this = DriveInput{}; }
};

}  // namespace cw
