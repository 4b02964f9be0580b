#include "platform/core/operations.h"

#include <charconv>
#include <unordered_set>

#include "platform/core/component.h"
#include "platform/core/log.h"

namespace cw {

namespace {
std::unordered_map<std::string, Operations::Invoker>& Table() {
  static std::unordered_map<std::string, Operations::Invoker> table;
  return table;
}
std::string Key(std::string_view type, std::string_view name) {
  std::string k;
  k.reserve(type.size() + name.size() + 1);
  k.append(type).append(".").append(name);
  return k;
}
}  // namespace

void Operations::Register(std::string_view typeName, std::string_view name, Invoker invoker) {
  Table()[Key(typeName, name)] = std::move(invoker);
}

bool Operations::Has(std::string_view typeName, std::string_view name) {
  return Table().count(Key(typeName, name)) != 0;
}

bool Operations::Call(Component& target, std::string_view name, const OpArg& arg) {
  auto key = Key(target.TypeName(), name);
  auto it = Table().find(key);
  if (it == Table().end()) {
    LogOnce(LogLevel::Warning, key, "no operation {} on {}", name, target.TypeName());
    return false;
  }
  it->second(target, arg);
  return true;
}

bool Operations::Convert(const OpArg& in, int& out) {
  if (auto* v = std::get_if<int>(&in)) return out = *v, true;
  if (auto* v = std::get_if<float>(&in)) return out = static_cast<int>(*v), true;
  if (auto* v = std::get_if<bool>(&in)) return out = *v ? 1 : 0, true;
  if (auto* s = std::get_if<std::string>(&in)) {
    auto r = std::from_chars(s->data(), s->data() + s->size(), out);
    return r.ec == std::errc{};
  }
  return false;
}

bool Operations::Convert(const OpArg& in, float& out) {
  if (auto* v = std::get_if<float>(&in)) return out = *v, true;
  if (auto* v = std::get_if<int>(&in)) return out = static_cast<float>(*v), true;
  if (auto* s = std::get_if<std::string>(&in)) {
    auto r = std::from_chars(s->data(), s->data() + s->size(), out);
    return r.ec == std::errc{};
  }
  return false;
}

bool Operations::Convert(const OpArg& in, std::string& out) {
  if (auto* s = std::get_if<std::string>(&in)) return out = *s, true;
  if (auto* v = std::get_if<int>(&in)) return out = std::to_string(*v), true;
  return false;
}

bool Operations::Convert(const OpArg& in, bool& out) {
  if (auto* v = std::get_if<bool>(&in)) return out = *v, true;
  if (auto* v = std::get_if<int>(&in)) return out = *v != 0, true;
  if (auto* s = std::get_if<std::string>(&in)) {
    if (*s == "true" || *s == "1") return out = true, true;
    if (*s == "false" || *s == "0") return out = false, true;
  }
  return false;
}

bool Operations::Convert(const OpArg& in, GameObject*& out) {
  if (auto* v = std::get_if<GameObject*>(&in)) return out = *v, true;
  return false;
}

}  // namespace cw
