#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/render/bounds.h"
#include "platform/render/material.h"

namespace cw {

// Anything drawn with materials. Materials are held shared: `material()` is the first shared
// material itself, never a private copy, so an edit through any renderer is seen everywhere.
class Renderer : public Component {
 public:
  std::vector<std::shared_ptr<Material>> sharedMaterials;
  bool castShadows = true;
  bool receiveShadows = true;

  std::shared_ptr<Material> material() const { return sharedMaterials.empty() ? nullptr : sharedMaterials[0]; }
  std::shared_ptr<Material> sharedMaterial() const { return material(); }
  void SetMaterial(std::shared_ptr<Material> m);
  // World-space box around what is drawn.
  virtual Bounds bounds() const = 0;
  // Drawn at all: enabled on an active object.
  bool IsDrawn() const { return IsActiveAndEnabled(); }
};

// The TypeName/Clone part of a concrete renderer (what Behaviour<T> gives other components).
template <typename Derived>
class RendererBehaviour : public Renderer {
 public:
  std::string_view TypeName() const override { return Derived::kTypeName; }
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
  uint8_t FrameCallbacks() const override { return FrameCallbacksOf<Derived>(); }
};

}  // namespace cw
