#pragma once
#include "platform/backend/camera_view.h"

namespace cw {

class FullscreenTriangle;
struct RenderContext;

// The sky behind a camera that clears to it: the environment's sky material when it has a
// panorama, else a gradient from the scene's sky colours with the sun's disc.
class SkyPass {
 public:
  void Draw(const RenderContext& context, const FullscreenTriangle& triangle, const CameraView& view);
};

}  // namespace cw
