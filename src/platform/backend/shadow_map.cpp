#include "platform/backend/shadow_map.h"

#include <algorithm>
#include <cmath>

#include "platform/backend/render_math.h"
#include "platform/core/log.h"

namespace cw {

bool ShadowMap::Resize(int size) {
  if (size == size_ && fbo_) return true;
  Release();  // the old size goes before the new one is made
  size_ = size;
  depth_ = NewTargetTexture(GL_DEPTH_COMPONENT16, size, size, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  fbo_ = GlFramebuffer(GlGen(glGenFramebuffers));
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_.get());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_.get(), 0);
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
  bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glBindTexture(GL_TEXTURE_2D, 0);
  if (!ok) {
    LogOnce(LogLevel::Error, "shadow map", "the driver refuses a {}x{} shadow map; shadows are off", size, size);
    fbo_.Reset();
  }
  return ok;
}

void ShadowMap::Release() {
  fbo_.Reset();
  depth_.Reset();
  size_ = 0;
}

void ShadowMap::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_.get());
  glViewport(0, 0, size_, size_);
}

Mat4 ShadowMap::Fit(const CameraView& view, Vec3 towardLight, float distance, int resolution) {
  float n = view.nearClip, f = std::min(view.farClip, std::max(distance, n + 1.0f));
  // A sphere around the slice of the view: its size does not change as the camera turns.
  Vec3 center;
  float radius;
  if (view.orthographic) {
    float h = view.orthographicSize, w = h * view.aspect, half = (f - n) * 0.5f;
    center = view.position + view.forward * (n + half);
    radius = std::sqrt(w * w + h * h + half * half);
  } else {
    float t = std::tan(view.fieldOfView * kDeg2Rad * 0.5f);
    float k2 = t * t * (1 + view.aspect * view.aspect);  // squared half-diagonal per metre of depth
    // The centre along the view axis that makes the near and far corners equally far.
    float z = std::min(f, 0.5f * (n + f) * (1 + k2));
    center = view.position + view.forward * z;
    radius = std::sqrt((f - z) * (f - z) + f * f * k2);
  }
  radius = std::ceil(radius);
  Vec3 toward = towardLight.Normalized();
  Vec3 up = std::fabs(toward.y) > 0.99f ? Vec3{0, 0, 1} : Vec3{0, 1, 0};
  Mat4 lightView = LookTo({}, -toward, up);
  // Snap the centre to whole texels in light space.
  float texel = 2 * radius / static_cast<float>(std::max(resolution, 1));
  Vec3 c = lightView.MultiplyPoint(center);
  c.x = std::floor(c.x / texel) * texel;
  c.y = std::floor(c.y / texel) * texel;
  const float behind = 150;  // m towards the light, for tall casters outside the view
  return Orthographic(c.x - radius, c.x + radius, c.y - radius, c.y + radius, c.z - radius - behind, c.z + radius) *
         lightView;
}

}  // namespace cw
