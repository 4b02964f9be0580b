#pragma once
#include <string>
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::game {

// The mesh-boolean demo: on its first frame it cuts the scene's "Sphere" out of its "Cube" into a
// new object (both sources hidden) and logs the new object's name. Missing sources or meshes are
// logged and change nothing.
class RuntimeCSG : public Behaviour<RuntimeCSG> {
 public:
  static constexpr std::string_view kTypeName = "RuntimeCSG";
  static constexpr float kTolerance = 0.00001f;

  std::string resultName;  // empty until the cut is made

  void Start() override;
  // The result object, or null when the cut could not be made.
  GameObject* Subtract(GameObject& target, GameObject& brush);
};

}  // namespace cw::game
