/*
 * Keeps the registered scene builders and decides when a requested load may go ahead. Load records
 * the request in pending_ and calls Prepare, which selects the scene's warm-up list if it has one.
 * StepWarmUp then builds those resources over one or more calls, and LoadWaiting holds the load
 * back until they are done.
 */
#include "platform/core/scene_manager.h"

#include <algorithm>

#include "platform/core/log.h"

namespace cw {

void SceneManager::Register(std::string name, Builder builder) {
  // Registering a name again replaces its builder but keeps its build index.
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
  // Points into order_, so a later Register of a new name may invalidate it.
  return &order_[buildIndex];
}

void SceneManager::Load(const std::string& name) {
  if (!Has(name)) {
    LogError("scene \"{}\" is not registered; the load is ignored", name);
    return;
  }
  pending_ = name;
  Prepare(name);
}

void SceneManager::Load(int buildIndex) {
  if (const std::string* name = NameAt(buildIndex)) {
    Load(*name);
  } else {
    LogError("no scene has build index {}; the load is ignored", buildIndex);
  }
}

}  // namespace cw

namespace cw {

void SceneManager::SetWarmUp(const std::string& scene, std::vector<std::string> paths) {
  warmUpLists_[scene] = std::move(paths);
}

void SceneManager::Prepare(const std::string& name) {
  if (warming_ == name || !warmUpLists_.count(name)) return;
  // Another scene's warm-up gives way; what it built stays built.
  warming_ = name;
  warmUp_.reset();
}

bool SceneManager::StepWarmUp(Resources& resources) {
  if (!warming_.empty() && !warmUpsHeld_) {
    // Created on the first step, with the slice clock and content setting of that moment. Prepare
    // has checked that the list exists.
    if (!warmUp_) warmUp_.emplace(resources, warmUpLists_[warming_], warmUpClock_, warmUpMakesContent_);
    if (warmUpSlice_.count() <= 0) {
      warmUp_->Finish();
    } else {
      warmUp_->Step(warmUpSlice_);
    }
  }
  // Also true when no load is pending.
  return !LoadWaiting();
}

// A warm-up not yet created counts as unfinished.
bool SceneManager::LoadWaiting() const { return pending_ && *pending_ == warming_ && (!warmUp_ || !warmUp_->done()); }

float SceneManager::loadProgress() const {
  if (warming_.empty() || (pending_ && *pending_ != warming_)) return 1;
  return warmUp_ ? warmUp_->progress() : 0;
}

// Ignores any scene but the one being warmed, so another's progress is kept.
void SceneManager::DropWarmUp(const std::string& name) {
  if (warming_ != name) return;
  warming_.clear();
  warmUp_.reset();
}

}  // namespace cw
