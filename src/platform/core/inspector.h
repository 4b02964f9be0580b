#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace cw {

// A value published for inspection (the script's `state NAME`).
using InspectValue = std::variant<std::monostate, bool, int, float, double, std::string>;

// Named values components and statics publish for tests and scripted runs.
class Inspector {
 public:
  using Getter = std::function<InspectValue()>;
  void Publish(std::string name, Getter getter) { getters_[std::move(name)] = std::move(getter); }
  bool Has(std::string_view name) const { return getters_.find(name) != getters_.end(); }
  InspectValue Read(std::string_view name) const {
    auto it = getters_.find(name);
    return it == getters_.end() ? InspectValue{} : it->second();
  }

 private:
  std::map<std::string, Getter, std::less<>> getters_;
};

}  // namespace cw
