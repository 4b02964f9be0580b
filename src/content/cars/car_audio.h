#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw {
class AudioSource;
}

namespace cw::content {

// Plays the vehicle controller's engine note and tyre squeal on the car's own sound sources.
class CarAudio : public Behaviour<CarAudio> {
 public:
  static constexpr std::string_view kTypeName = "CarAudio";
  float skidVolume = 0.7f;  // at a full slide

  void Update() override;
};

}  // namespace cw::content
