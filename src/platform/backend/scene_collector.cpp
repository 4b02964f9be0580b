/*
 * Walks the object trees of the active scene, then of the persistent scene, and files what it
 * finds into the lists of a FrameScene. Components are told apart by comparing TypeName() with a
 * class's kTypeName before a static cast, so a component is picked up only under that exact name.
 * The result points into the live scene, so it has to be gathered again once objects change or go
 * away. Only the mesh numbering is kept from one call to the next.
 */
#include "platform/backend/scene_collector.h"

#include <algorithm>

#include "platform/backend/render_math.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/lens_flare.h"
#include "platform/render/light.h"
#include "platform/render/lod_group.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/projector.h"
#include "platform/render/time_of_day_sky.h"
#include "platform/render/trail_renderer.h"

namespace cw {

void SceneCollector::Collect(Engine& engine, FrameScene& out) {
  out.Clear();
  // Clearing has to come before the walk: numbering restarts at 0, and doing that halfway would
  // give two meshes of one frame the same index. Indices can therefore be compared only within a
  // frame.
  if (meshIndex_.size() > 4096) meshIndex_.clear();  // freed meshes' entries, now and then
  if (Scene* scene = engine.activeScene())
    for (auto& root : scene->roots()) Visit(*root, out);
  for (auto& root : engine.persistentScene().roots()) Visit(*root, out);
}

void SceneCollector::Visit(GameObject& object, FrameScene& out) {
  // Hands over the whole branch, since nothing below an inactive object can be active.
  if (!object.activeInHierarchy()) return VisitInactive(object, out);
  const MeshFilter* filter = nullptr;  // found on the way, so a renderer needs no second search
  for (auto& owned : object.components())
    if (owned->TypeName() == MeshFilter::kTypeName) {
      filter = static_cast<const MeshFilter*>(owned.get());
      break;
    }
  for (auto& owned : object.components()) {
    Component* c = owned.get();
    std::string_view type = c->TypeName();
    if (type == Camera::kTypeName) {
      // A request is answered once even while the camera is disabled (a mirror's last picture).
      auto* camera = static_cast<Camera*>(c);
      // The request is tested first so that it is consumed for enabled cameras too; with the
      // operands swapped, short-circuiting would leave it pending.
      if (camera->ConsumeRenderRequest() || c->enabled()) out.cameras.push_back(camera);
      continue;
    }
    if (!c->enabled()) continue;
    if (type == MeshRenderer::kTypeName) {
      auto* renderer = static_cast<MeshRenderer*>(c);
      if (!filter || !filter->sharedMesh || filter->sharedMesh->triangleCount() == 0 ||
          renderer->sharedMaterials.empty())
        continue;
      DrawItem& d = out.draws.emplace_back();
      d.renderer = renderer;
      // Points at the filter's own mesh handle and, below, at the renderer's own material list, so
      // both components must outlive the draw item.
      d.mesh = &filter->sharedMesh;
      d.materials = &renderer->sharedMaterials;
      const Transform& t = object.transform();
      d.world = ComposeTRS(t.position(), t.rotation(), t.lossyScale());
      d.bounds = TransformBoundsFast(filter->sharedMesh->bounds(), d.world);
      // Length of the extents vector: extents (3, 4, 0) give a radius of 5.
      d.radius = d.bounds.extents.Length();
      // The size is read before the insertion, so new meshes get 0, 1, 2 and so on, while a known
      // mesh keeps its number.
      d.meshIndex =
          meshIndex_.try_emplace(filter->sharedMesh.get(), static_cast<uint32_t>(meshIndex_.size())).first->second;
      // A negative determinant means the transform reverses triangle winding: scale (-1, 1, 1)
      // does, (-1, -1, 1) does not.
      d.mirrored = Determinant3(d.world) < 0;
      d.layer = object.layer();
      d.castShadows = renderer->castShadows;
      d.receiveShadows = renderer->receiveShadows;
    } else if (type == Light::kTypeName) {
      out.lights.push_back(static_cast<const Light*>(c));
    } else if (type == Projector::kTypeName) {
      out.projectors.push_back(static_cast<const Projector*>(c));
    } else if (type == LensFlare::kTypeName) {
      out.flares.push_back(static_cast<const LensFlare*>(c));
    } else if (type == ParticleSystem::kTypeName) {
      out.particles.push_back(static_cast<const ParticleSystem*>(c));
    } else if (type == TrailRenderer::kTypeName) {
      out.trails.push_back(static_cast<const TrailRenderer*>(c));
    } else if (type == TimeOfDaySky::kTypeName) {
      // The first enabled sky met in the walk wins; later ones are ignored.
      if (!out.sky) out.sky = static_cast<const TimeOfDaySky*>(c);
    } else if (type == LODGroup::kTypeName) {
      auto* group = static_cast<const LODGroup*>(c);
      // A group with no live renderer keeps this zero-sized box at its own position. The first
      // renderer's bounds replace it instead of growing it, so the object's origin does not
      // stretch the box.
      Bounds box{object.transform().position(), {}};
      bool first = true;
      for (auto& lod : group->lods)
        for (auto& r : lod.renderers)
          if (Renderer* renderer = r.Get()) {
            Bounds b = renderer->bounds();
            first ? (void)(box = b) : box.Encapsulate(b);
            first = false;
          }
      Vec3 size = box.size();
      out.lods.push_back({group, box.center, std::max({size.x, size.y, size.z})});
    }
  }
  for (auto& child : object.children()) Visit(*child, out);
}

// Looks only for cameras with a pending request and ignores all other components. It calls itself
// for the children without testing their active state again.
void SceneCollector::VisitInactive(GameObject& object, FrameScene& out) {
  for (auto& owned : object.components())
    if (owned->TypeName() == Camera::kTypeName) {
      auto* camera = static_cast<Camera*>(owned.get());
      if (camera->ConsumeRenderRequest()) out.cameras.push_back(camera);
    }
  for (auto& child : object.children()) VisitInactive(*child, out);
}

}  // namespace cw
