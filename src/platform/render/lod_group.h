#pragma once
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/render/renderer.h"

namespace cw {

// Detail levels of a model: level i is drawn while the model covers at least
// `screenRelativeHeight` of the screen height (scaled by the quality level's lod bias).
class LODGroup : public Behaviour<LODGroup> {
 public:
  static constexpr std::string_view kTypeName = "LODGroup";

  struct LOD {
    float screenRelativeHeight = 0;
    std::vector<Ref<Renderer>> renderers;
  };
  std::vector<LOD> lods;

  int lodCount() const { return static_cast<int>(lods.size()); }
  // The level shown at a screen height share, or -1 for none (culled).
  int LevelFor(float screenRelativeHeight, float lodBias = 1) const {
    for (int i = 0; i < lodCount(); ++i)
      if (screenRelativeHeight * lodBias >= lods[i].screenRelativeHeight) return i;
    return -1;
  }
};

}  // namespace cw
