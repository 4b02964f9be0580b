/*
 * Start stores the flare's brightness once, and Update scales that stored base each frame, so the
 * strength never compounds on its own result.
 */
#include "game/car/front_lens.h"

#include "game/core/the_manager.h"
#include "platform/render/lens_flare.h"

namespace cw::game {

void FrontLens::Start() {
  if (auto* flare = gameObject().GetComponent<LensFlare>()) baseBrightness_ = flare->brightness;
}

void FrontLens::Update() {
  if (auto* flare = gameObject().GetComponent<LensFlare>())
    flare->brightness = baseBrightness_ * TheManager::currentHeadLensFlareStrenght;
}

}  // namespace cw::game
