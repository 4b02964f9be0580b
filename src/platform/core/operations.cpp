/*
 * Keeps a process-wide table of component operations keyed by type and name, and runs them on a
 * target with loosely typed arguments. Register fills the table; Invoke and Call look the entry up
 * by the target's TypeName and hand the arguments to its stored invoker, which converts them
 * before calling the method. Invoke returns the error text to its caller, while Call logs it and
 * returns false.
 */
#include "platform/core/operations.h"

#include <charconv>
#include <cmath>
#include <unordered_map>

#include "platform/core/component.h"
#include "platform/core/log.h"

namespace cw {

namespace {
std::unordered_map<std::string, Operations::Entry>& Table() {
  static std::unordered_map<std::string, Operations::Entry> table;
  return table;
}
std::vector<std::string>& RefusedKeys() {
  static std::vector<std::string> refused;
  return refused;
}
std::string Key(std::string_view type, std::string_view name) {
  std::string k;
  k.reserve(type.size() + name.size() + 1);
  k.append(type).append(".").append(name);
  return k;
}
// from_chars takes no leading space or plus sign, so " 5" and "+5" fail, as do an empty string and
// "12.0" for an int, where parsing stops at the dot. On failure out is left untouched.
template <typename N>
bool ParseWhole(const std::string& s, N& out) {
  N value{};
  auto r = std::from_chars(s.data(), s.data() + s.size(), value);
  if (r.ec != std::errc{} || r.ptr != s.data() + s.size()) return false;
  out = value;
  return true;
}
}  // namespace

bool Operations::Register(std::string_view typeName, std::string_view name, Entry entry) {
  auto key = Key(typeName, name);
  // emplace leaves an existing entry in place, so the first registration wins. The key is passed
  // as a copy because the refusal path still needs it.
  if (!Table().emplace(key, std::move(entry)).second) {
    LogError("operation {} is registered twice; the second registration is refused", key);
    RefusedKeys().push_back(key);
    return false;
  }
  return true;
}

const std::vector<std::string>& Operations::Refused() { return RefusedKeys(); }

// The returned pointer survives later registrations, since rehashing an unordered_map does not
// move its elements.
const Operations::Entry* Operations::Find(std::string_view typeName, std::string_view name) {
  auto it = Table().find(Key(typeName, name));
  return it == Table().end() ? nullptr : &it->second;
}

bool Operations::Has(std::string_view typeName, std::string_view name) { return Find(typeName, name) != nullptr; }

std::string Operations::Usage(std::string_view name, const Entry& entry) {
  return std::string(name) + " takes " + (entry.arity == 0 ? std::string("no arguments") : entry.parameters);
}

std::optional<std::string> Operations::Invoke(Component& target, std::string_view name, std::span<const OpArg> args) {
  const Entry* entry = Find(target.TypeName(), name);
  if (!entry) return std::string(target.TypeName()) + " has no operation " + std::string(name);
  if (static_cast<int>(args.size()) != entry->arity) return Usage(name, *entry);
  return entry->invoke(target, args);
}

bool Operations::Call(Component& target, std::string_view name, const OpArg& arg) {
  const Entry* entry = Find(target.TypeName(), name);
  if (!entry) {
    auto key = Key(target.TypeName(), name);
    LogOnce(LogLevel::Warning, key, "no operation {} on {}", name, target.TypeName());
    return false;
  }
  // No argument, or an event's value for an operation that takes none: call without.
  bool none = std::holds_alternative<std::monostate>(arg) || entry->arity == 0;
  std::span<const OpArg> args = none ? std::span<const OpArg>() : std::span<const OpArg>(&arg, 1);
  // Arity is checked inside the invoker on this path: an operation with two parameters gets a span
  // of one and returns its usage text without running.
  auto error = entry->invoke(target, args);
  if (error) {
    LogOnce(LogLevel::Error, "bad-arguments " + Key(target.TypeName(), name), "{}.{}: {}", target.TypeName(), name,
            *error);
    return false;
  }
  return true;
}

bool Operations::Convert(const OpArg& in, int& out) {
  if (auto* v = std::get_if<int>(&in)) return out = *v, true;
  if (auto* v = std::get_if<float>(&in)) {
    // 2147483520 is the largest float below 2^31; the next one up, 2147483648, does not fit an
    // int, and casting it is undefined. So 3.0 gives 3, while 3.5, NaN and infinity are refused.
    if (!std::isfinite(*v) || std::trunc(*v) != *v || std::fabs(*v) > 2147483520.0f) return false;
    return out = static_cast<int>(*v), true;
  }
  if (auto* v = std::get_if<bool>(&in)) return out = *v ? 1 : 0, true;
  if (auto* s = std::get_if<std::string>(&in)) return ParseWhole(*s, out);
  return false;
}

bool Operations::Convert(const OpArg& in, float& out) {
  if (auto* v = std::get_if<float>(&in)) return out = *v, true;
  if (auto* v = std::get_if<int>(&in)) return out = static_cast<float>(*v), true;
  if (auto* s = std::get_if<std::string>(&in)) return ParseWhole(*s, out);
  return false;
}

bool Operations::Convert(const OpArg& in, std::string& out) {
  if (auto* s = std::get_if<std::string>(&in)) return out = *s, true;
  if (auto* v = std::get_if<int>(&in)) return out = std::to_string(*v), true;
  return false;
}

// Strings must match exactly, so "True" is refused, and so is a float, even 1.0.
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
  // A null object is written to out but still counts as a failed conversion, so an operation with
  // an object parameter is not run with null.
  if (auto* v = std::get_if<GameObject*>(&in)) return out = *v, *v != nullptr;
  return false;
}

}  // namespace cw
