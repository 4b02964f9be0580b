#pragma once
#include <string>
#include <string_view>

#include "platform/core/game_object.h"

namespace cw {
class Label;
}

namespace cw::game {

// The frame-rate readout: a smoothed frame time shown as "16.7 ms (60 fps)".
class Fps : public Behaviour<Fps> {
 public:
  static constexpr std::string_view kTypeName = "fps";
  static constexpr float kSmoothing = 0.1f;

  Ref<Label> label;
  float smoothed = 0;  // s

  void Update() override;

 private:
  std::string text_;
};

}  // namespace cw::game
