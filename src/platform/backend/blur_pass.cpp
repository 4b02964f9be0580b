/*
 * Blurs one camera's rectangle of the target in place. The rectangle is blitted down into blurA_,
 * filtered back and forth between blurA_ and blurB_, and blitted up again over the same pixels.
 * Both buffers are resized to fit each view, so they carry nothing from one call to the next.
 */
#include "platform/backend/blur_pass.h"

#include <algorithm>

#include "platform/backend/fullscreen_triangle.h"
#include "platform/backend/render_context.h"
#include "platform/backend/shader_library.h"
#include "platform/render/blur_effect.h"

namespace cw {

void BlurPass::Apply(const RenderContext& context, const FullscreenTriangle& triangle, const BlurEffect& blur,
                     const CameraView& view, const RenderTarget& target) {
  if (!blur.enabled() || blur.blurSize <= 0 || !context.shaders.blur.program.valid()) return;
  // Blurred at half size: cheaper, and softer for the same taps.
  int w = std::max(1, view.width / 2), h = std::max(1, view.height / 2);
  if (!blurA_.Resize(w, h, false) || !blurB_.Resize(w, h, false)) return;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, target.framebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, blurA_.framebuffer());
  glBlitFramebuffer(view.x, view.y, view.x + view.width, view.y + view.height, 0, 0, w, h, GL_COLOR_BUFFER_BIT,
                    GL_LINEAR);
  // The spread is given in pixels at 1080 lines; the nine taps span four steps each way.
  float spread = blur.blurSize * static_cast<float>(view.height) / 1080.0f * 0.5f;
  // In half-size texels. A blurSize of 16 in a view 1080 high gives spread 8 and step 2; a
  // blurSize of 3 would give 0.375 and is raised to 0.5.
  float step = std::max(spread / 4.0f, 0.5f);
  auto& s = context.shaders.blur;
  s.program.Use();
  glActiveTexture(GL_TEXTURE0 + ShaderLibrary::kMainTextureUnit);
  // Each round goes across from A to B, then down from B to A, so no buffer is read while it is
  // written and the result ends in A. Zero or negative iterations still run one round.
  for (int i = 0; i < std::max(1, blur.iterations); ++i) {
    blurB_.Bind();
    glBindTexture(GL_TEXTURE_2D, blurA_.colorTexture());
    ShaderProgram::Set(s.step, Vec2{step / static_cast<float>(w), 0});
    triangle.Draw();
    blurA_.Bind();
    glBindTexture(GL_TEXTURE_2D, blurB_.colorTexture());
    ShaderProgram::Set(s.step, Vec2{0, step / static_cast<float>(h)});
    triangle.Draw();
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, blurA_.framebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.framebuffer());
  glBlitFramebuffer(0, 0, w, h, view.x, view.y, view.x + view.width, view.y + view.height, GL_COLOR_BUFFER_BIT,
                    GL_LINEAR);
  // The blits left different framebuffers bound for reading and drawing; later drawing expects the
  // target and the view's rectangle.
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer());
  glViewport(view.x, view.y, view.width, view.height);
  glBindTexture(GL_TEXTURE_2D, 0);
  glEnable(GL_DEPTH_TEST);
}

}  // namespace cw
