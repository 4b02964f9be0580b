#pragma once
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/operations.h"

namespace cw::content {

// Beside a TrafficSystem: while the system has no player, points it at the player's car once the
// driving set-up has built it (the car with the vehicle controller), so traffic gives way to the
// car and not to the camera behind it; and turns the cars' headlights on at dusk. Checks once a
// second. Whoever sets the player later (on foot, the walker) is left alone.
class TrafficPlayerLink : public Behaviour<TrafficPlayerLink> {
 public:
  static constexpr std::string_view kTypeName = "TrafficPlayerLink";
  float duskHour = 18.5f;  // h, headlights on from here …
  float dawnHour = 6.5f;   // … to here

  static void BindOperations(OperationBinder<TrafficPlayerLink>& b) { b.Add("Refresh", &TrafficPlayerLink::Refresh); }
  void Start() override;
  void Refresh();

 private:
  int lightsOn_ = -1;  // unknown at first
};

}  // namespace cw::content
