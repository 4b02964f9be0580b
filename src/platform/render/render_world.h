#pragma once
#include <vector>

namespace cw {

class Engine;
class Scene;
class Camera;
class MeshRenderer;
class TrailRenderer;
class Light;
class Projector;
class LensFlare;
class ParticleSystem;

// Everything drawable this frame, gathered from the active scene and the surviving objects in
// scene order: only enabled components on active objects. Cameras come sorted by depth (ties
// keep scene order), the order they draw in. Pointers are valid until the frame's destroys.
struct RenderWorld {
  std::vector<Camera*> cameras;
  std::vector<MeshRenderer*> meshRenderers;
  std::vector<TrailRenderer*> trails;
  std::vector<Light*> lights;
  std::vector<Projector*> projectors;
  std::vector<LensFlare*> lensFlares;
  std::vector<ParticleSystem*> particleSystems;

  // Refills the lists (keeping their capacity, so a steady scene does not allocate).
  void Collect(Engine& engine);
  void Clear();

 private:
  void CollectScene(const Scene& scene);
};

}  // namespace cw
