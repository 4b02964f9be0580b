#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace cw {

class Engine;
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

  // Requests a load; the last request of a frame wins. Unknown names log and are ignored.
  void Load(const std::string& name);
  void Load(int buildIndex);
  bool HasPendingLoad() const { return pending_.has_value(); }

  // The seed of the random source of every scene loaded from now on (scripts pin it with `seed`).
  void SetSeed(uint64_t seed) { seed_ = seed; }
  uint64_t seed() const { return seed_; }

 private:
  friend class Engine;
  std::map<std::string, Builder> builders_;
  std::vector<std::string> order_;
  std::optional<std::string> pending_;
  uint64_t seed_ = 0x5eed'ca7'0001ull;
};

}  // namespace cw
