#pragma once
#include <cstddef>
#include <vector>

#include "platform/backend/instance_buffer.h"
#include "platform/backend/render_queue.h"

namespace cw {

struct RenderContext;

// Draws sorted calls a batch at a time: neighbours showing the same sub-mesh of the same mesh
// (with the same material, where the pass needs one) go in one instanced draw. Many small
// objects then cost a few draws, which is what counts on a software rasteriser and any driver.
class InstancedDrawer {
 public:
  // Uploads every call's matrices; call once per list before drawing its batches.
  void Upload(const RenderContext& context, const std::vector<DrawCall>& calls);
  // The end of the batch starting at `begin`.
  size_t BatchEnd(const RenderContext& context, const std::vector<DrawCall>& calls, size_t begin,
                  bool sameMaterial) const;
  // Draws calls [begin, end) of the uploaded list with the bound program.
  void Draw(const RenderContext& context, const std::vector<DrawCall>& calls, size_t begin, size_t end,
            bool countStats);
  // Upload, then each batch: `before(call)` runs ahead of its batch's draw (material, state).
  template <typename Before>
  void DrawAll(const RenderContext& context, const std::vector<DrawCall>& calls, bool sameMaterial, bool countStats,
               Before&& before) {
    Upload(context, calls);
    for (size_t begin = 0; begin < calls.size();) {
      size_t end = BatchEnd(context, calls, begin, sameMaterial);
      before(calls[begin]);
      Draw(context, calls, begin, end, countStats);
      begin = end;
    }
  }

 private:
  InstanceBuffer instances_;
};

}  // namespace cw
