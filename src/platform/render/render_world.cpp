/*
 * Gathers what can be drawn from the scene graph into flat lists, one per component kind. Collect
 * empties the lists, walks the active scene's object trees and then the persistent scene's, and
 * lastly orders the cameras. Each component met is tried against every list, so a derived type
 * lands in the list of its base.
 */
#include "platform/render/render_world.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/lens_flare.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/projector.h"
#include "platform/render/trail_renderer.h"

namespace cw {

namespace {

template <typename T>
void Take(Component* c, std::vector<T*>& out) {
  if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
}

template <typename Fn>
void Walk(const GameObject& o, Fn& fn) {
  // An inactive object ends the walk for its whole branch, since nothing below it can be active in
  // the hierarchy.
  if (!o.activeInHierarchy()) return;
  for (auto& c : o.components())
    if (c->IsActiveAndEnabled()) fn(c.get());
  for (auto& child : o.children()) Walk(*child, fn);
}

}  // namespace

void RenderWorld::Clear() {
  cameras.clear();
  meshRenderers.clear();
  trails.clear();
  lights.clear();
  projectors.clear();
  lensFlares.clear();
  particleSystems.clear();
}

void RenderWorld::CollectScene(const Scene& scene) {
  auto sort = [this](Component* c) {
    Take(c, cameras);
    Take(c, meshRenderers);
    Take(c, trails);
    Take(c, lights);
    Take(c, projectors);
    Take(c, lensFlares);
    Take(c, particleSystems);
  };
  for (auto& root : scene.roots()) Walk(*root, sort);
}

void RenderWorld::Collect(Engine& engine) {
  Clear();
  if (Scene* active = engine.activeScene()) CollectScene(*active);
  CollectScene(engine.persistentScene());
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
}

}  // namespace cw
