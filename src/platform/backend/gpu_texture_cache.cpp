#include "platform/backend/gpu_texture_cache.h"

#include "platform/render/render_texture.h"
#include "platform/render/texture.h"

namespace cw {

namespace {
constexpr int64_t kUnusedFrames = 600;

template <typename A, typename B>
bool SameOwner(const std::weak_ptr<A>& a, const std::shared_ptr<B>& b) {
  return !a.expired() && !a.owner_before(b) && !b.owner_before(a);
}
}  // namespace

namespace {
GlTexture SolidTexture(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  GlTexture t(GlGen(glGenTextures));
  const uint8_t pixel[4] = {r, g, b, a};
  glBindTexture(GL_TEXTURE_2D, t.get());
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glBindTexture(GL_TEXTURE_2D, 0);
  return t;
}
}  // namespace

GpuTextureCache::GpuTextureCache() : white_(SolidTexture(255, 255, 255, 255)), black_(SolidTexture(0, 0, 0, 255)) {}

GLuint GpuTextureCache::Get(const std::shared_ptr<Texture>& texture, int64_t frame) {
  if (!texture) return white_.get();
  if (auto t = targets_.find(texture.get()); t != targets_.end() && SameOwner(t->second.source, texture)) {
    t->second.lastUsedFrame = frame;
    return t->second.target.colorTexture();
  }
  // Uploaded and unchanged: its pixels are not asked for (they may have been let go).
  if (auto t = textures_.find(texture.get()); t != textures_.end() && SameOwner(t->second.source, texture) &&
                                              t->second.texture && t->second.revision == texture->revision()) {
    t->second.lastUsedFrame = frame;
    return t->second.texture.get();
  }
  // A render texture nothing has drawn into yet.
  if (texture->pixels().empty()) return black_.get();
  Entry& e = textures_[texture.get()];
  // A freed texture's address can come back for a new one: the weak handle tells them apart.
  if (!SameOwner(e.source, texture)) {
    e = Entry{};
    e.source = texture;
  }
  Upload(*texture, e);
  // What can be painted again need not be kept twice; the upload then stays while the texture
  // lives, so showing it again never waits for a repaint.
  e.pixelsReleased = texture->ReleasePixels();
  e.lastUsedFrame = frame;
  return e.texture.get();
}

void GpuTextureCache::Upload(const Texture& texture, Entry& e) {
  if (!e.texture) e.texture = GlTexture(GlGen(glGenTextures));
  glBindTexture(GL_TEXTURE_2D, e.texture.get());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Pixel rows run bottom to top, as OpenGL expects.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               texture.pixels().data());
  bool mip = texture.filterMode == TextureFilter::Trilinear;
  if (mip) glGenerateMipmap(GL_TEXTURE_2D);
  GLint mag = texture.filterMode == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
  GLint min = mip ? GL_LINEAR_MIPMAP_LINEAR : mag;
  GLint wrap = texture.wrapMode == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glBindTexture(GL_TEXTURE_2D, 0);
  e.revision = texture.revision();
}

RenderTarget* GpuTextureCache::Target(const std::shared_ptr<RenderTexture>& target, int64_t frame) {
  if (!target) return nullptr;
  TargetEntry& e = targets_[target.get()];
  if (!SameOwner(e.source, target)) {
    e.target = RenderTarget{};
    e.source = target;
  }
  if (!e.target.Resize(target->width(), target->height(), target->depthBits() > 0)) return nullptr;
  e.lastUsedFrame = frame;
  return &e.target;
}

size_t GpuTextureCache::Sweep(int64_t frame) {
  return std::erase_if(textures_,
                       [frame](const auto& kv) {
                         return kv.second.source.expired() ||
                                (!kv.second.pixelsReleased && frame - kv.second.lastUsedFrame > kUnusedFrames);
                       }) +
         std::erase_if(targets_, [frame](const auto& kv) {
           return kv.second.source.expired() || frame - kv.second.lastUsedFrame > kUnusedFrames;
         });
}

}  // namespace cw
