#pragma once

namespace cw::game {

// What the login calendar asks of the garage it opens in. The garage controller implements it;
// the calendar finds it in the open scene.
class DailyRewardGarage {
 public:
  // Grants showroom car `a` and makes it the current car. A car the player owns already keeps its
  // stored choices (see GrantRewardCar).
  virtual void DailyRewardBtn(int a) = 0;
  // Refreshes the garage's cash and diamond read-outs.
  virtual void UpdateMainLabels() = 0;

 protected:
  ~DailyRewardGarage() = default;
};

}  // namespace cw::game
