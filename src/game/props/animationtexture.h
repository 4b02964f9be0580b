#pragma once
#include <memory>
#include <string_view>

#include "platform/core/game_object.h"

namespace cw {
class Material;
}

namespace cw::game {

// A scrolling texture (arrow chevrons): the main texture offset moves by `Animationspeed` per
// second. The renderer's first material is copied on the first frame, so scrolling never touches
// a material other objects share, and nothing survives the scene.
class Animationtexture : public Behaviour<Animationtexture> {
 public:
  static constexpr std::string_view kTypeName = "Animationtexture";

  Vec2 Animationspeed{-0.5f, 0};

  void Start() override;
  void LateUpdate() override;

  const std::shared_ptr<Material>& material() const { return material_; }

 private:
  std::shared_ptr<Material> material_;
};

}  // namespace cw::game
