#pragma once
#include <vector>

#include "platform/backend/camera_view.h"
#include "platform/backend/render_queue.h"

namespace cw {

class InstancedDrawer;
struct RenderContext;

// Projectors as decals: each draws the opaque meshes of the view that lie in its box again with
// its material cast on them (a blob shadow darkens, an underglow adds light). Surfaces on its
// ignore layers and those facing away are left alone.
class ProjectorPass {
 public:
  void Draw(const RenderContext& context, InstancedDrawer& drawer, const CameraView& view,
            const std::vector<DrawCall>& opaque);

 private:
  std::vector<DrawCall> receivers_;
};

}  // namespace cw
