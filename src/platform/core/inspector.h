#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/object.h"

namespace cw {

// A value published for inspection (the script's `state NAME`).
using InspectValue = std::variant<std::monostate, bool, int, float, double, std::string>;

// Kind, number and field joined into one name, "Car0.lap", for objects that come in crowds (race
// cars, traffic). Creation order gives the numbers, so a script can name an object before it
// exists; one without company is published without a number.
inline std::string InstanceStateName(std::string_view kind, int index, std::string_view field) {
  std::string name(kind);
  name += std::to_string(index);
  name += '.';
  name += field;
  return name;
}

// Named values components and statics publish for tests and scripted runs.
class Inspector {
 public:
  using Getter = std::function<InspectValue()>;
  void Publish(std::string name, Getter getter) { getters_[std::move(name)] = std::move(getter); }
  // Publishes `field` of instance `index` of a kind the scene holds several of, under
  // InstanceStateName(kind, index, field).
  void PublishInstance(std::string_view kind, int index, std::string_view field, Getter getter) {
    Publish(InstanceStateName(kind, index, field), std::move(getter));
  }
  bool Has(std::string_view name) const { return getters_.find(name) != getters_.end(); }
  InspectValue Read(std::string_view name) const {
    auto it = getters_.find(name);
    return it == getters_.end() ? InspectValue{} : it->second();
  }

 private:
  std::map<std::string, Getter, std::less<>> getters_;
};

// Publishes fields of the one live instance a long-lived handle points at (a controller's static
// instance), as "Prefix.field"; each field reads empty while no instance lives.
template <typename T>
class InstanceFields {
 public:
  InstanceFields(Inspector& inspector, std::string prefix, const Ref<T>& instance)
      : inspector_(inspector), prefix_(std::move(prefix)), instance_(&instance) {}

  template <typename Read>
  void operator()(std::string_view field, Read read) const {
    inspector_.Publish(prefix_ + "." + std::string(field), [handle = instance_, read] {
      T* t = handle->Get();
      return t ? InspectValue(read(*t)) : InspectValue{};
    });
  }

 private:
  Inspector& inspector_;
  std::string prefix_;
  const Ref<T>* instance_;
};

}  // namespace cw
