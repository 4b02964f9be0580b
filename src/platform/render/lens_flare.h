#pragma once
#include <memory>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/texture.h"

namespace cw {

// A glare drawn over the picture where its object's position is seen (head and brake lights, the
// sun). Visible while enabled on an active object and not hidden behind anything.
class LensFlare : public Behaviour<LensFlare> {
 public:
  static constexpr std::string_view kTypeName = "LensFlare";

  float brightness = 1;
  Color color = Color::White();
  float fadeSpeed = 3;  // 1/s, how fast it fades when covered or shown
  std::shared_ptr<Texture> flare;
};

}  // namespace cw
