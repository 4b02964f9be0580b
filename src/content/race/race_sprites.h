#pragma once
#include <memory>

#include "platform/render/texture.h"

namespace cw {
class Resources;
}

namespace cw::content::race {

// A white seven-segment digit (0–9) with rounded segments, painted from signed distances so its
// edges stay smooth at any size; the image's colour tints it. Shared through the resources.
std::shared_ptr<Texture> DigitSprite(Resources& resources, int digit);

}  // namespace cw::content::race
