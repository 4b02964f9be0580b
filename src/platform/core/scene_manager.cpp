#include "platform/core/scene_manager.h"

#include <algorithm>

#include "platform/core/log.h"

namespace cw {

void SceneManager::Register(std::string name, Builder builder) {
  if (builders_.find(name) == builders_.end()) order_.push_back(name);
  builders_[std::move(name)] = std::move(builder);
}

bool SceneManager::Has(const std::string& name) const { return builders_.count(name) != 0; }

int SceneManager::BuildIndexOf(const std::string& name) const {
  auto it = std::find(order_.begin(), order_.end(), name);
  return it == order_.end() ? -1 : static_cast<int>(it - order_.begin());
}

const std::string* SceneManager::NameAt(int buildIndex) const {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(order_.size())) return nullptr;
  return &order_[buildIndex];
}

void SceneManager::Load(const std::string& name) {
  if (!Has(name)) {
    LogError("scene \"{}\" is not registered; the load is ignored", name);
    return;
  }
  pending_ = name;
}

void SceneManager::Load(int buildIndex) {
  if (const std::string* name = NameAt(buildIndex)) {
    pending_ = *name;
  } else {
    LogError("no scene has build index {}; the load is ignored", buildIndex);
  }
}

}  // namespace cw
