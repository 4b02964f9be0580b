#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/bounds.h"

namespace cw {

class Camera;
class LensFlare;
class Light;
class LODGroup;
class Material;
class Mesh;
class MeshRenderer;
class ParticleSystem;
class Projector;
class TimeOfDaySky;
class TrailRenderer;

// A mesh renderer as the passes need it this frame; its world matrix and box are worked out once
// and shared by every camera and the shadow pass.
struct DrawItem {
  const MeshRenderer* renderer = nullptr;
  const std::shared_ptr<Mesh>* mesh = nullptr;  // the filter's handle (alive for the frame)
  const std::vector<std::shared_ptr<Material>>* materials = nullptr;
  Mat4 world;
  Bounds bounds;
  float radius = 0;  // of the bounds, m
  int layer = 0;
  uint32_t meshIndex = 0;  // the same for every item showing one mesh (batches draw it at once)
  bool mirrored = false;   // a negative scale turns its triangles round
  bool castShadows = true;
  bool receiveShadows = true;
  bool lodHidden = false;  // per camera: another detail level of its group is showing
};

struct LodItem {
  const LODGroup* group = nullptr;
  Vec3 center;     // world
  float size = 0;  // m, the largest side of the group's box
};

// Everything the window draws this frame, gathered in one walk over the loaded scenes.
struct FrameScene {
  std::vector<DrawItem> draws;
  std::vector<LodItem> lods;
  std::vector<const TrailRenderer*> trails;
  std::vector<Camera*> cameras;  // enabled ones, and disabled ones asked to draw once
  std::vector<const Light*> lights;
  std::vector<const Projector*> projectors;
  std::vector<const LensFlare*> flares;
  std::vector<const ParticleSystem*> particles;
  const TimeOfDaySky* sky = nullptr;  // the first one found

  void Clear() {
    sky = nullptr;
    draws.clear();
    lods.clear();
    trails.clear();
    cameras.clear();
    lights.clear();
    projectors.clear();
    flares.clear();
    particles.clear();
  }
};

}  // namespace cw
