#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::game {

// A camera that stays where it is and turns to keep its target in view.
class StaticCam : public Behaviour<StaticCam> {
 public:
  static constexpr std::string_view kTypeName = "StaticCam";

  Ref<Transform> target;
  bool TrackTarget = true;

  void LateUpdate() override;
};

}  // namespace cw::game
