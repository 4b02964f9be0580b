#include "game/core/rewarded_ad_timer.h"

#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace cw::game {

void RewardedAdTimer::Start() {
  // Only the first timer of the run sets the shared state; later ones pick it up as it is.
  if (opened++ != 0) return;
  value = 1;
  startedTime = engine().time().time;
  Show(1, true);
}

void RewardedAdTimer::Update() {
  if (value < 1) {
    value = (engine().time().time - startedTime) / kRefillSeconds;
    Show(value, false);
  } else {
    Show(1, true);
  }
}

void RewardedAdTimer::Show(float fill, bool ready) {
  if (Image* image = sprite.Get()) image->SetFillAmount(fill);  // clamps to 0…1
  if (Button* b = button.Get()) b->interactable = ready;
}

}  // namespace cw::game
