#pragma once
#include <vector>

#include "platform/backend/camera_view.h"
#include "platform/backend/gl_handle.h"
#include "platform/backend/render_queue.h"

namespace cw {

class InstancedDrawer;
class PointLightSet;
struct RenderContext;
struct ShadowSetup;

// Meshes with their materials through the physically based program: base colour and texture
// (a vinyl under "_OverlayColor"), metal and smoothness, an optional clear coat, emission and
// opacity, lit by the sun (shadowed), the view's point and spot lights, the sky and the ground.
class MeshPass {
 public:
  // Sets what all of one view's meshes share.
  void Begin(const RenderContext& context, const CameraView& view, const ShadowSetup& shadow, GLuint shadowMap,
             const PointLightSet& lights);
  // Opaque calls as they are; blended ones with their blend modes and without depth writes.
  void Draw(const RenderContext& context, InstancedDrawer& drawer, const std::vector<DrawCall>& calls, bool blended);

 private:
  void SetMaterial(const RenderContext& context, const MaterialParams& params, bool blended);
};

}  // namespace cw
