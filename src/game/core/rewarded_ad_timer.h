#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw {
class Button;
class Image;
}  // namespace cw

namespace cw::game {

// Fills the rewarded-video button's ring back up after a video and keeps the button off until it
// is full. The state is shared, so a button opened later in the run shows the same wait.
class RewardedAdTimer : public Behaviour<RewardedAdTimer> {
 public:
  static constexpr std::string_view kTypeName = "RewardedAdTimer";
  static constexpr float kRefillSeconds = 80;

  Ref<Image> sprite;   // filled 0…1
  Ref<Button> button;  // the rewarded-video button

  static inline float value = 0;        // 1 = ready
  static inline float startedTime = 0;  // game time the wait began, s
  static inline int opened = 0;         // timers started in this run

  void Start() override;
  void Update() override;

 private:
  void Show(float fill, bool ready);
};

}  // namespace cw::game
