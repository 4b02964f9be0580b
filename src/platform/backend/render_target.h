#pragma once
#include "platform/backend/gl_handle.h"

namespace cw {

// An offscreen picture: an RGBA8 colour texture and, when asked, a depth texture that later
// passes can read (lens-flare occlusion, soft particles); or a depth texture alone, for a pass
// that only reads the scene's depth.
class RenderTarget {
 public:
  // Returns false (and logs once) when the driver refuses the combination.
  bool Resize(int width, int height, bool withDepth);
  // Depth and stencil only (no colour to pay for); its format matches a target with depth, so a
  // blit of depth between them is allowed.
  bool ResizeDepthOnly(int width, int height);
  void Bind() const;
  static void BindScreen(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  GLuint framebuffer() const { return fbo_.get(); }
  GLuint colorTexture() const { return color_.get(); }
  GLuint depthTexture() const { return depth_.get(); }
  bool valid() const { return static_cast<bool>(fbo_); }

 private:
  enum class Attachments { Color, ColorAndDepth, DepthOnly };
  bool Make(int width, int height, Attachments attachments);

  GlFramebuffer fbo_;
  GlTexture color_, depth_;
  int width_ = 0, height_ = 0;
  Attachments attachments_ = Attachments::Color;
};

}  // namespace cw
