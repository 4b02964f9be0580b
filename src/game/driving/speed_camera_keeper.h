#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::game {

// The speed a speed camera asks for.
class SpeedCameraKeeper : public Behaviour<SpeedCameraKeeper> {
 public:
  static constexpr std::string_view kTypeName = "SpeedCameraKeeper";

  float requiredSpeed = 100;  // km/h, the vehicle controller's unit

  void Start() override;
};

}  // namespace cw::game
