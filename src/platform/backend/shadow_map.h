#pragma once
#include "platform/backend/camera_view.h"
#include "platform/backend/gl_handle.h"

namespace cw {

// The sun's depth picture over the near part of a camera's view, 16 bits a texel: a few
// millimetres of depth over the few hundred metres it spans, half the memory of 24 bits (which
// take 32).
class ShadowMap {
 public:
  bool Resize(int size);
  // Lets the depth picture go (a frame without shadows); the next Resize makes it again.
  void Release();
  void Bind() const;
  GLuint depthTexture() const { return depth_.get(); }
  int size() const { return size_; }

  // Light view-projection around the camera's view out to `distance` metres, moved in whole
  // texels so shadows do not crawl as the camera moves.
  static Mat4 Fit(const CameraView& view, Vec3 towardLight, float distance, int resolution);

 private:
  GlFramebuffer fbo_;
  GlTexture depth_;
  int size_ = 0;
};

}  // namespace cw
