#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::game {

// The moving checkpoint trigger's gate: it turns about the vertical to the gameplay camera's
// heading each frame; its panel flashes (alpha and scale tweens) on each pass.
class CheckpointRotator : public Behaviour<CheckpointRotator> {
 public:
  static constexpr std::string_view kTypeName = "CheckpointRotator";

  Ref<GameObject> panelObject;

  void LateUpdate() override;
};

}  // namespace cw::game
