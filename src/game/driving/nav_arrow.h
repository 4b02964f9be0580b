#pragma once
#include <string_view>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"

namespace cw::game {

// An arrow over the car pointing at a target: after every frame it sits at the car's position
// plus `above` and looks at the target.
class NavArrow : public Behaviour<NavArrow> {
 public:
  static constexpr std::string_view kTypeName = "NavArrow";

  Ref<Transform> target;
  Ref<Transform> carTransform;
  Vec3 above{0, 2.5f, 0};  // m

  void LateUpdate() override;
};

}  // namespace cw::game
