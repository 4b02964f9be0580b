/*
 * Owns an offscreen framebuffer and its textures, and rebuilds them when the size or the set of
 * attachments changes. Both resize calls go through Make, which returns early if nothing differs.
 * A rebuild leaves the default framebuffer bound and an early return leaves the binding alone, so
 * call Bind before drawing in either case.
 */
#include "platform/backend/render_target.h"

#include "platform/core/log.h"

namespace cw {

bool RenderTarget::Resize(int width, int height, bool withDepth) {
  return Make(width, height, withDepth ? Attachments::ColorAndDepth : Attachments::Color);
}

bool RenderTarget::ResizeDepthOnly(int width, int height) { return Make(width, height, Attachments::DepthOnly); }

bool RenderTarget::Make(int width, int height, Attachments attachments) {
  // A size of zero or less becomes one pixel, since a framebuffer needs attachments of non-zero
  // size.
  if (width < 1) width = 1;
  if (height < 1) height = 1;
  // Comparing attachments as well as size makes a switch from colour to depth only rebuild the
  // target.
  if (fbo_ && width == width_ && height == height_ && attachments == attachments_) return true;
  width_ = width, height_ = height, attachments_ = attachments;
  // The old textures go first, so a resize never holds two sizes at once.
  fbo_.Reset();
  color_.Reset();
  depth_.Reset();
  fbo_ = GlFramebuffer(GlGen(glGenFramebuffers));
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_.get());
  if (attachments != Attachments::DepthOnly) {
    color_ = NewTargetTexture(GL_RGBA8, width, height, GL_RGBA, GL_UNSIGNED_BYTE, GL_LINEAR);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.get(), 0);
  } else {
    // Without these a framebuffer with no colour is incomplete on OpenGL 3.3.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
  }
  if (attachments != Attachments::Color) {
    depth_ = NewTargetTexture(GL_DEPTH24_STENCIL8, width, height, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8, GL_NEAREST);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, depth_.get(), 0);
  }
  // The status is read while the framebuffer is still bound, because the check applies to the
  // current binding.
  GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glBindTexture(GL_TEXTURE_2D, 0);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    LogOnce(LogLevel::Error, "render target incomplete",
            "an offscreen picture of {}x{} is refused by the driver ({:#x})", width, height, status);
    // Dropping the framebuffer makes valid() false and defeats the early return above, so the next
    // resize tries again even at the same size.
    fbo_.Reset();
    return false;
  }
  return true;
}

void RenderTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_.get());
  // The viewport is not part of a framebuffer's state, so it has to follow each change of target.
  glViewport(0, 0, width_, height_);
}

void RenderTarget::BindScreen(int width, int height) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
}

}  // namespace cw
