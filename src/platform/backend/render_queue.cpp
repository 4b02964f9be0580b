/*
 * Turns the gathered scene into sorted lists of draw calls. Build first lets ApplyLods mark the
 * draws hidden for this camera, then culls, splits what is left into one call per sub-mesh, and
 * sorts opaque and blended calls by a packed 64-bit key. BuildCasters does the same for a light's
 * view and reads the hidden marks left by the latest Build, so it belongs after the Build of the
 * camera whose shadows it serves. Calls hold indices and pointers, so the scene and the material
 * parameters must stay in place until they are drawn.
 */
#include "platform/backend/render_queue.h"

#include <algorithm>
#include <cmath>

#include "platform/backend/render_math.h"
#include "platform/render/lod_group.h"
#include "platform/render/mesh.h"
#include "platform/render/quality_settings.h"

namespace cw {

void RenderQueue::ApplyLods(FrameScene& scene, const CameraView& view, float lodBias) {
  // The marks depend on the camera, so those of the previous view are cleared even when there are
  // no LOD groups.
  for (auto& d : scene.draws) d.lodHidden = false;
  if (scene.lods.empty()) return;
  rendererIndex_.clear();
  for (uint32_t i = 0; i < scene.draws.size(); ++i) rendererIndex_.push_back({scene.draws[i].renderer, i});
  std::sort(rendererIndex_.begin(), rendererIndex_.end());
  auto find = [&](const void* r) -> DrawItem* {
    // Index 0 is the lowest possible, so the search lands on the renderer's first entry. A
    // renderer that was not gathered this frame yields null.
    auto it = std::lower_bound(rendererIndex_.begin(), rendererIndex_.end(), std::pair<const void*, uint32_t>{r, 0});
    return it != rendererIndex_.end() && it->first == r ? &scene.draws[it->second] : nullptr;
  };
  for (const LodItem& lod : scene.lods) {
    int level = lod.group->LevelFor(view.ScreenShare(lod.center, lod.size), lodBias);
    for (int i = 0; i < lod.group->lodCount(); ++i) {
      if (i == level) continue;
      for (auto& r : lod.group->lods[i].renderers)
        if (DrawItem* d = find(r.Get())) d->lodHidden = true;
    }
    // A renderer listed at the chosen level as well as another stays shown.
    if (level >= 0)
      for (auto& r : lod.group->lods[level].renderers)
        if (DrawItem* d = find(r.Get())) d->lodHidden = false;
  }
}

void RenderQueue::Build(FrameScene& scene, const CameraView& view, const QualityLevel& quality,
                        MaterialCache& materials) {
  opaque_.clear();
  blended_.clear();
  culled_ = 0;
  float lodBias = quality.lodBias > 0 ? quality.lodBias : 1.0f;
  ApplyLods(scene, view, lodBias);
  Frustum frustum(view.viewProjection);
  // A bias of 2 halves the limit to 0.002 of the view height, so smaller things stay visible; 0.5
  // doubles it to 0.008.
  float detail = kDetailCull / lodBias;
  for (uint32_t i = 0; i < scene.draws.size(); ++i) {
    const DrawItem& d = scene.draws[i];
    if (d.lodHidden || !(view.cullingMask >> (d.layer & 31) & 1u) || !frustum.Intersects(d.bounds) ||
        view.ScreenShare(d.bounds.center, d.radius * 2) < detail) {
      // Counts whole draw items, not their sub-meshes.
      ++culled_;
      continue;
    }
    const Mesh& mesh = **d.mesh;
    float depth = Dot(d.bounds.center - view.position, view.forward);
    // A mesh that reports no sub-meshes is still drawn as one.
    int subMeshes = std::max(1, mesh.subMeshCount());
    for (int s = 0; s < subMeshes; ++s) {
      const auto& list = *d.materials;
      // Sub-meshes beyond the end of the list reuse its last material: with two materials,
      // sub-mesh 3 takes entry 1. The list must hold at least one entry.
      const Material* m = list[std::min<size_t>(s, list.size() - 1)].get();
      if (!m) continue;
      uint32_t materialIndex = 0;
      const MaterialParams& p = materials.Get(*m, &materialIndex);
      if (p.kind == ShaderKind::Sky) continue;
      DrawCall call{i, static_cast<uint32_t>(s), m, &p, 0};
      uint64_t queue = static_cast<uint64_t>(std::clamp(p.renderQueue, 0, 0xFFFF));
      if (p.blended() || p.alpha < 1) {
        // Far to near; a 24-bit depth of the box centre keeps equal queues in a stable order.
        auto far = static_cast<uint64_t>(0xFFFFFF - std::clamp(depth * 64.0f, 0.0f, float(0xFFFFFF)));
        call.sortKey = queue << 48 | far << 24 | i;
        blended_.push_back(call);
      } else {
        // By material, then mesh (so instances of one batch are neighbours), then near to far.
        auto near = static_cast<uint64_t>(std::clamp(depth * 2.0f, 0.0f, float(0xFFF)));
        // From the top: queue 16 bits, kind 4, material 12, mesh 12, sub-mesh 4, mirrored 1, depth
        // 12, and 3 spare. The masks keep a large index from spilling into its neighbour; the call
        // finds its material and item through its own fields, not through the key.
        call.sortKey = queue << 48 | static_cast<uint64_t>(p.kind) << 44 | uint64_t(materialIndex & 0xFFF) << 32 |
                       uint64_t(d.meshIndex & 0xFFF) << 20 | uint64_t(s & 0xF) << 16 | uint64_t(d.mirrored) << 15 |
                       near << 3;
        opaque_.push_back(call);
      }
    }
  }
  auto byKey = [](const DrawCall& a, const DrawCall& b) {
    return a.sortKey != b.sortKey ? a.sortKey < b.sortKey : a.item < b.item;  // the same order every frame
  };
  std::sort(opaque_.begin(), opaque_.end(), byKey);
  std::sort(blended_.begin(), blended_.end(), byKey);
}

void RenderQueue::BuildCasters(const FrameScene& scene, const Mat4& lightViewProjection, uint32_t cullingMask,
                               MaterialCache& materials) {
  casters_.clear();
  Frustum frustum(lightViewProjection);
  for (uint32_t i = 0; i < scene.draws.size(); ++i) {
    const DrawItem& d = scene.draws[i];
    if (!d.castShadows || d.lodHidden || !(cullingMask >> (d.layer & 31) & 1u) || !frustum.Intersects(d.bounds))
      continue;
    const Mesh& mesh = **d.mesh;
    int subMeshes = std::max(1, mesh.subMeshCount());
    for (int s = 0; s < subMeshes; ++s) {
      const auto& list = *d.materials;
      const Material* m = list[std::min<size_t>(s, list.size() - 1)].get();
      if (!m) continue;
      const MaterialParams& p = materials.Get(*m);
      // See-through and glowing surfaces cast nothing.
      if (p.kind != ShaderKind::Lit && p.kind != ShaderKind::Unlit) continue;
      // Mesh 5, sub-mesh 2 gives key 0x502, which puts equal geometry side by side.
      casters_.push_back({i, static_cast<uint32_t>(s), m, &p, uint64_t(d.meshIndex) << 8 | uint64_t(s & 0xFF)});
    }
  }
  std::sort(casters_.begin(), casters_.end(), [](const DrawCall& a, const DrawCall& b) {
    return a.sortKey != b.sortKey ? a.sortKey < b.sortKey : a.item < b.item;
  });
}

}  // namespace cw
