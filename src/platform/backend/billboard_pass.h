#pragma once
#include <utility>
#include <vector>

#include "platform/backend/billboard_batch.h"
#include "platform/backend/camera_view.h"
#include "platform/backend/render_target.h"

namespace cw {

class ParticleSystem;
struct RenderContext;

// What is drawn as quads and ribbons rather than meshes: skid trails lying flat on the road,
// particle systems facing the camera (far ones first), and lens flares over the picture, dimmed
// where the scene's depth says something covers them.
class BillboardPass {
 public:
  void DrawTrails(const RenderContext& context, const CameraView& view);
  void DrawParticles(const RenderContext& context, const CameraView& view);
  void DrawFlares(const RenderContext& context, const CameraView& view, const RenderTarget& target);

 private:
  BillboardBatch batch_;
  std::vector<std::pair<float, const ParticleSystem*>> particleOrder_;
  RenderTarget depthCopy_;
};

}  // namespace cw
