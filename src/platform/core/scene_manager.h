#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/resources/resource_warm_up.h"

namespace cw {

class Engine;
class Resources;
class Scene;

// Scenes registered by name and build index. A load replaces the active scene at the end of the
// frame in which it was asked for; statics and objects marked to survive carry over.
class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;

  void Register(std::string name, Builder builder);  // build index = registration order
  bool Has(const std::string& name) const;
  int BuildIndexOf(const std::string& name) const;
  const std::string* NameAt(int buildIndex) const;
  const std::vector<std::string>& Names() const { return order_; }

  // Requests a load; the last request of a frame wins. Unknown names log and are ignored. A scene
  // with a warm-up list loads once its resources are built: until then the scene being left keeps
  // running, a slice of the warm-up per frame.
  void Load(const std::string& name);
  void Load(int buildIndex);
  bool HasPendingLoad() const { return pending_.has_value(); }

  // The templates and assets (or folders, ending in '/') the scene loads, built ahead of it.
  void SetWarmUp(const std::string& scene, std::vector<std::string> paths);
  // Starts building the scene's resources ahead of its load (the garage's, while the splash shows).
  void Prepare(const std::string& name);
  // The work of one frame's warm-up; zero (the default, and headless runs) builds all at once, so
  // a load takes the same frames on every machine.
  void SetWarmUpSlice(std::chrono::microseconds slice, ResourceWarmUp::Clock clock = {}) {
    warmUpSlice_ = slice;
    warmUpClock_ = std::move(clock);
  }
  // Whether warm-ups also make what assets make on first use (a window's: pictures and sounds).
  void SetWarmUpMakesContent(bool makeContent) { warmUpMakesContent_ = makeContent; }
  // While held no warm-up builds anything (a window holds them until its first picture is shown);
  // a load waiting for one keeps waiting.
  void HoldWarmUps(bool held) { warmUpsHeld_ = held; }
  // The scene whose resources are being built ahead of it, or empty.
  const std::string& preparing() const { return warming_; }
  // A load is asked for and waits for its scene's resources.
  bool LoadWaiting() const;
  // The share of the loading (or preparing) scene's resources built, 0 to 1; 1 when none wait.
  float loadProgress() const;

  // The seed of the random source of every scene loaded from now on (scripts pin it with `seed`).
  void SetSeed(uint64_t seed) { seed_ = seed; }
  uint64_t seed() const { return seed_; }

 private:
  friend class Engine;
  // Steps the warm-up; true when the pending load may switch scenes now.
  bool StepWarmUp(Resources& resources);
  void DropWarmUp(const std::string& name);

  std::map<std::string, Builder> builders_;
  std::map<std::string, std::vector<std::string>> warmUpLists_;
  std::string warming_;  // the scene whose resources `warmUp_` builds, or empty
  std::optional<ResourceWarmUp> warmUp_;
  std::chrono::microseconds warmUpSlice_{0};
  ResourceWarmUp::Clock warmUpClock_;
  bool warmUpMakesContent_ = false;
  bool warmUpsHeld_ = false;
  std::vector<std::string> order_;
  std::optional<std::string> pending_;
  uint64_t seed_ = 0x5eed'ca7'0001ull;
};

}  // namespace cw
