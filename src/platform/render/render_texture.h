#pragma once
#include "platform/render/texture.h"

namespace cw {

// An image a camera draws into (the frozen frame behind modal panels, a mirror, the mini-map).
// It has no CPU pixels; the window backend owns the GPU side and drops it with the asset.
class RenderTexture : public Texture {
 public:
  RenderTexture(std::string name, int width, int height, int depthBits = 24)
      : Texture(std::move(name), width, height, false), depthBits_(depthBits) {}

  int depthBits() const { return depthBits_; }
  // Set by the backend once a camera has drawn into it.
  bool hasContent = false;

 private:
  int depthBits_;
};

}  // namespace cw
