#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/backend/gl_handle.h"
#include "platform/backend/render_target.h"

namespace cw {

class RenderTexture;
class Texture;

// Textures and render textures on the GPU, keyed by the asset: uploaded on first use and again
// when the asset's revision changes; freed once the asset is gone or long unused. A texture that
// can paint its pixels again lets them go once uploaded, and its upload is kept while it lives.
class GpuTextureCache {
 public:
  GpuTextureCache();
  // The GL texture to sample for `texture`: its pixels, or what a camera drew into it (black
  // before the first drawing). Null gives the 1x1 white texture.
  GLuint Get(const std::shared_ptr<Texture>& texture, int64_t frame);
  // The framebuffer a camera draws into for `target`, sized to it.
  RenderTarget* Target(const std::shared_ptr<RenderTexture>& target, int64_t frame);
  GLuint white() const { return white_.get(); }
  // Frees what was freed or long unused; returns how many went.
  size_t Sweep(int64_t frame);
  size_t size() const { return textures_.size() + targets_.size(); }

 private:
  struct Entry {
    GlTexture texture;
    uint64_t revision = 0;
    int64_t lastUsedFrame = 0;
    std::weak_ptr<Texture> source;
    bool pixelsReleased = false;  // the texture let its pixels go after this upload
  };
  struct TargetEntry {
    RenderTarget target;
    int64_t lastUsedFrame = 0;
    std::weak_ptr<RenderTexture> source;
  };
  void Upload(const Texture& texture, Entry& entry);

  GlTexture white_, black_;
  std::unordered_map<const Texture*, Entry> textures_;
  std::unordered_map<const Texture*, TargetEntry> targets_;
};

}  // namespace cw
