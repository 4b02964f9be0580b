#pragma once
#include <string_view>

#include "platform/core/game_object.h"
#include "platform/routine/routine.h"

namespace cw::game {

// The first scene's controller: starts the ads and analytics services, then opens the garage.
class Splash : public Behaviour<Splash> {
 public:
  static constexpr std::string_view kTypeName = "Splash";
  static constexpr float kGarageDelaySeconds = 2;  // game time

  void Start() override;

 private:
  Routine Boot();
  void StartAds();
  void StartAnalytics();
};

}  // namespace cw::game
