#pragma once
#include <unordered_map>

#include "platform/backend/frame_scene.h"

namespace cw {

class Engine;
class GameObject;

// Gathers what is drawn from the active scene and the objects that survive loads: one walk that
// skips inactive branches and disabled components. Only reads the scene.
class SceneCollector {
 public:
  void Collect(Engine& engine, FrameScene& out);

 private:
  void Visit(GameObject& object, FrameScene& out);
  void VisitInactive(GameObject& object, FrameScene& out);

  std::unordered_map<const Mesh*, uint32_t> meshIndex_;
};

}  // namespace cw
