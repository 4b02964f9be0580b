#pragma once
#include <memory>
#include <string_view>

#include "platform/core/game_object.h"
#include "platform/render/material.h"

namespace cw::game {

// The mini-map camera: follows `mapTarget` and lights the map material while it is on.
class GpsCam : public Behaviour<GpsCam> {
 public:
  static constexpr std::string_view kTypeName = "GpsCam";

  std::shared_ptr<Material> MiniMapMaterial;
  Color MiniMapOnColor{0.5f, 0.5f, 0.5f, 1};
  Color MiniMapOffColor{0, 0, 0, 1};
  Ref<Transform> mapTarget;
  Ref<Transform> cameraTransform;  // what follows the target; empty: this object

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};

}  // namespace cw::game
