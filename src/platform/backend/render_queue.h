#pragma once
#include <cstdint>
#include <vector>

#include "platform/backend/camera_view.h"
#include "platform/backend/frame_scene.h"
#include "platform/backend/material_cache.h"

namespace cw {

struct QualityLevel;

// One sub-mesh to draw with one material.
struct DrawCall {
  uint32_t item = 0;  // index into FrameScene::draws
  uint32_t subMesh = 0;
  const Material* material = nullptr;
  const MaterialParams* params = nullptr;
  uint64_t sortKey = 0;
};

// What one camera draws, culled and sorted: the CPU side of drawing a frame, apart from GL so it
// can be measured and tested on its own.
class RenderQueue {
 public:
  // Objects smaller than this share of the view height (÷ the level's lod bias) are not drawn:
  // a lower quality level drops small far things sooner.
  static constexpr float kDetailCull = 0.004f;

  // Opaque calls sorted by material then near to far; blended ones far to near.
  void Build(FrameScene& scene, const CameraView& view, const QualityLevel& quality, MaterialCache& materials);
  // Shadow casters inside the light's view (no material sorting needed beyond the mesh).
  void BuildCasters(const FrameScene& scene, const Mat4& lightViewProjection, uint32_t cullingMask,
                    MaterialCache& materials);

  const std::vector<DrawCall>& opaque() const { return opaque_; }
  const std::vector<DrawCall>& blended() const { return blended_; }
  const std::vector<DrawCall>& casters() const { return casters_; }
  int culledCount() const { return culled_; }

 private:
  void ApplyLods(FrameScene& scene, const CameraView& view, float lodBias);

  std::vector<DrawCall> opaque_, blended_, casters_;
  std::vector<std::pair<const void*, uint32_t>> rendererIndex_;
  int culled_ = 0;
};

}  // namespace cw
