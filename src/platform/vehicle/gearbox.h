#pragma once
#include <vector>

namespace cw {

// Gear state of a gearbox: −1 reverse, 0 first … total − 1 top. A shift opens the clutch for the
// shift delay and then engages the new gear; the old gear is reported until it does.
class Gearbox {
 public:
  int gear() const { return gear_; }
  // The gear being shifted into, or the current one.
  int targetGear() const { return shifting_ ? pending_ : gear_; }
  bool shifting() const { return shifting_; }
  int direction() const { return gear_ < 0 ? -1 : 1; }

  // Starts a shift to `gear`, clamped to reverse…top; a delay of 0 or less shifts at once.
  // Shifting to the gear already engaged (or already targeted) does nothing.
  void ShiftTo(int gear, int totalGears, float delaySeconds);
  // Runs the shift in progress; engages the new gear once its delay is over.
  void Advance(float dt);
  // Puts the box straight into `gear` with no shift (a car being set up).
  void Engage(int gear) {
    gear_ = pending_ = gear;
    shifting_ = false;
    timer_ = 0;
  }

 private:
  int gear_ = 0;
  int pending_ = 0;
  float timer_ = 0;
  bool shifting_ = false;
};

// What the automatic gearbox looks at.
struct AutoShiftInputs {
  int gear = 0;
  const std::vector<float>* ratios = nullptr;  // forward gears
  float finalDrive = 1;
  float forwardSpeed = 0;  // m/s along the car, negative backwards
  float wheelRadius = 0.34f;
  float wheelRpm = 0;  // the driven wheels' rpm, unsigned: above the road's while they spin
  float gas = 0;
  float brake = 0;
  bool grounded = true;
  float idleRpm = 900;
  float redlineRpm = 7000;
};

// Rpm shares (of the redline) the automatic box shifts at: up near the redline, down once the
// engine would lug; the gap keeps a ratio step from hunting between two gears.
inline constexpr float kUpshiftRpmShare = 0.9f;
inline constexpr float kDownshiftRpmShare = 0.28f;
// An upshift must leave the next gear at least this high at road speed. Under full traction the
// tyres run well above road speed, so the box cannot wait for the road to reach the redline.
inline constexpr float kUpshiftLandingShare = 0.35f;
// Below this road speed (km/h) the pedals choose between first and reverse.
inline constexpr float kStandstillKmh = 2.0f;

// The gear the automatic box wants, while grounded: up once the engine (turned by the driven
// wheels, spinning or not) nears the redline and the road speed would keep the next gear above the
// downshift point; down when the road speed lugs the engine. At a standstill the brake pedal
// selects reverse and the gas pedal first.
int ChooseAutomaticGear(const AutoShiftInputs& in);

}  // namespace cw
