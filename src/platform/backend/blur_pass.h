#pragma once
#include "platform/backend/camera_view.h"
#include "platform/backend/render_target.h"

namespace cw {

class BlurEffect;
class FullscreenTriangle;
struct RenderContext;

// A camera's blur effect: its part of the target is blurred at half size (cheaper, and softer for
// the same taps) with a separable Gaussian, as often as the effect's iterations say.
class BlurPass {
 public:
  void Apply(const RenderContext& context, const FullscreenTriangle& triangle, const BlurEffect& blur,
             const CameraView& view, const RenderTarget& target);

 private:
  RenderTarget blurA_, blurB_;
};

}  // namespace cw
