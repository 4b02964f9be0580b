#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::game {

// The car's groups of light flares, switched on and off as groups.
class LensFlaresArray : public Behaviour<LensFlaresArray> {
 public:
  static constexpr std::string_view kTypeName = "LensFlaresArray";

  Ref<GameObject> brakelights;  // each child also marks a nitro light position
  Ref<GameObject> headlights;
  Ref<GameObject> reverselights;
  Ref<GameObject> indicators;
  Ref<GameObject> backlights;
};

}  // namespace cw::game
