/*
 * Turns a sorted list of draw calls into instanced draws. Upload writes one instance per call in
 * list order, BatchEnd finds how far a run of compatible calls reaches, and Draw issues that run.
 * All three must be given the same unchanged list, because a call's position is also its instance
 * index.
 */
#include "platform/backend/instanced_drawer.h"

#include "platform/backend/gpu_mesh_cache.h"
#include "platform/backend/render_context.h"
#include "platform/backend/render_math.h"
#include "platform/render/mesh.h"

namespace cw {

void InstancedDrawer::Upload(const RenderContext& context, const std::vector<DrawCall>& calls) {
  auto& data = instances_.data();
  data.resize(calls.size());
  for (size_t i = 0; i < calls.size(); ++i) {
    const DrawItem& item = context.scene.draws[calls[i].item];
    FillInstance(data[i], item.world, NormalMatrix(item.world), item.receiveShadows);
  }
  instances_.Upload();
}

size_t InstancedDrawer::BatchEnd(const RenderContext& context, const std::vector<DrawCall>& calls, size_t begin,
                                 bool sameMaterial) const {
  const DrawItem& first = context.scene.draws[calls[begin].item];
  size_t end = begin + 1;
  while (end < calls.size()) {
    const DrawItem& next = context.scene.draws[calls[end].item];
    // Mirroring splits a batch because winding is set once per draw; shadow receiving does not, as
    // it travels with each instance. Meshes A A B A give three batches: only neighbours merge.
    if (next.meshIndex != first.meshIndex || calls[end].subMesh != calls[begin].subMesh ||
        next.mirrored != first.mirrored || (sameMaterial && calls[end].material != calls[begin].material))
      break;
    ++end;
  }
  return end;
}

void InstancedDrawer::Draw(const RenderContext& context, const std::vector<DrawCall>& calls, size_t begin, size_t end,
                           bool countStats) {
  const DrawItem& item = context.scene.draws[calls[begin].item];
  const GpuMesh* gpu = context.meshes.Get(*item.mesh, context.frame);
  if (!gpu) return;
  Mesh::SubMesh range = (*item.mesh)->subMesh(static_cast<int>(calls[begin].subMesh));
  if (range.count == 0) return;
  // A mirrored object (negative scale) turns its triangles round.
  if (item.mirrored) glFrontFace(GL_CCW);
  // The vertex array must be bound before Point, which records its attribute pointers in it.
  glBindVertexArray(gpu->vao.get());
  instances_.Point(begin);
  // The index offset is in bytes: a sub-mesh starting at index 300 begins at byte 1200.
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(range.count), GL_UNSIGNED_INT,
                          reinterpret_cast<void*>(static_cast<uintptr_t>(range.start) * sizeof(uint32_t)),
                          static_cast<GLsizei>(end - begin));
  glBindVertexArray(0);
  if (item.mirrored) glFrontFace(GL_CW);
  if (countStats) {
    ++context.stats.drawCalls;
    // 36 indices drawn for 5 instances count as 60 triangles.
    context.stats.triangles += static_cast<int>(range.count / 3 * (end - begin));
  }
}

}  // namespace cw
