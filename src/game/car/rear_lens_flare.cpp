/*
 * Start captures the flare's brightness and Update writes it back each frame, undoing any change
 * made in between.
 */
#include "game/car/rear_lens_flare.h"

#include "platform/render/lens_flare.h"

namespace cw::game {

void RearLensFlare::Start() {
  if (auto* flare = gameObject().GetComponent<LensFlare>()) baseBrightness_ = flare->brightness;
}

void RearLensFlare::Update() {
  if (auto* flare = gameObject().GetComponent<LensFlare>()) flare->brightness = baseBrightness_;
}

}  // namespace cw::game
