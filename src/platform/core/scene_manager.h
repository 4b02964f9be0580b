#pragma once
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

 private:
  friend class Engine;
  std::map<std::string, Builder> builders_;
  std::vector<std::string> order_;
  std::optional<std::string> pending_;
};

}  // namespace cw
