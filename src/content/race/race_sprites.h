#pragma once
#include <memory>

#include "platform/render/texture.h"

namespace cw::content::race {

// A white seven-segment digit (0–9) with rounded segments, drawn from signed distances so its
// edges stay smooth at any size; the image's colour tints it. Made once per digit and shared.
std::shared_ptr<Texture> DigitSprite(int digit);

}  // namespace cw::content::race
