#pragma once
#include <memory>
#include <string_view>

#include "platform/core/game_object.h"
#include "platform/render/material.h"

namespace cw::game {

// The rear-view mirror camera: follows `mirrorTarget` and lights the mirror material while it is
// on. Switched off, it draws once more so the mirror keeps a last picture under the dark colour.
class MirrorCam : public Behaviour<MirrorCam> {
 public:
  static constexpr std::string_view kTypeName = "MirrorCam";

  std::shared_ptr<Material> RearViewMaterial;
  Color RearViewOnColor{0.5f, 0.5f, 0.5f, 1};
  Color RearViewOffColor{0, 0, 0, 1};
  Ref<Transform> mirrorTarget;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};

}  // namespace cw::game
