#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/engine.h"
#include "platform/core/inspector.h"
#include "platform/core/scene.h"

namespace cw::game {

// "(x, y, z)": how the props publish a vector field.
std::string VectorText(Vec3 v);
std::string VectorText(Vec2 v);

// Publishes `fields` of `self` as "<Kind><i>.<field>", i being its place among the scene's props of
// its kind (scene order, hidden ones counted), found again at each read, so a script can check a
// prop by number. Called from the prop's first frame.
template <typename T>
void PublishPropFields(const T& self,
                       std::initializer_list<std::pair<const char*, std::function<InspectValue(const T&)>>> fields) {
  Engine& engine = self.engine();
  Scene* scene = engine.activeScene();
  if (!scene) return;
  std::vector<T*> all = scene->FindObjectsOfType<T>(true);
  int index = 0;
  while (index < static_cast<int>(all.size()) && all[static_cast<size_t>(index)] != &self) ++index;
  if (index == static_cast<int>(all.size())) return;
  for (const auto& [field, read] : fields) {
    engine.inspector().PublishInstance(T::kTypeName, index, field, [&engine, index, read]() -> InspectValue {
      Scene* s = engine.activeScene();
      if (!s) return {};
      std::vector<T*> now = s->FindObjectsOfType<T>(true);
      return index < static_cast<int>(now.size()) ? read(*now[static_cast<size_t>(index)]) : InspectValue{};
    });
  }
}

}  // namespace cw::game
