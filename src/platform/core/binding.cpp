/*
 * Walks an object tree, asks each component for the calls by name it will make, and turns each
 * call that cannot work into a line of text. Problem judges a single binding and an empty string
 * means it is fine; the public functions add where it was found and collect the lines.
 */
#include "platform/core/binding.h"

#include <fmt/format.h>

#include "platform/core/game_object.h"

namespace cw {

namespace {

std::string PathOf(const GameObject& object) {
  std::string path = object.name();
  for (const GameObject* o = object.parentObject(); o; o = o->parentObject()) path = o->name() + "/" + path;
  return path;
}

// Why `binding` would not run, or empty. Messages reach the target's own components only.
std::string Problem(const Binding& b) {
  if (!b.target) return fmt::format("{} calls {} on an object that is gone", b.source, b.operation);
  // A binding without an operation passes, but only if its target still exists.
  if (b.operation.empty()) return {};
  bool named = false;
  for (const auto& c : b.target->components()) {
    const Operations::Entry* entry = Operations::Find(c->TypeName(), b.operation);
    if (!entry) continue;
    named = true;
    bool given = !std::holds_alternative<std::monostate>(b.argument);
    // A fixed argument counts as one value and overrides the event's own count: with arity 1, no
    // argument and eventValues 0, nothing is passed and the binding is reported.
    int passed = given ? 1 : b.eventValues;
    // An operation without parameters ignores a value; one with a parameter needs exactly one.
    if (entry->arity == 0 || entry->arity == passed) return {};
    return fmt::format("{} calls {}.{}, but {}", b.source, c->TypeName(), b.operation,
                       Operations::Usage(b.operation, *entry));
  }
  if (!named)
    return fmt::format("{} calls {}, which nothing on {} implements", b.source, b.operation, b.target->name());
  return {};
}

void Walk(const GameObject& object, std::vector<Binding>& scratch, std::vector<std::string>& problems) {
  for (const auto& c : object.components()) {
    // ListBindings appends, so without this the previous component's bindings would be reported
    // again under this one's name.
    scratch.clear();
    c->ListBindings(scratch);
    CheckBindings(scratch, PathOf(object) + " " + std::string(c->TypeName()), problems);
  }
  for (const auto& child : object.children()) Walk(*child, scratch, problems);
}

}  // namespace

void CheckBindings(const std::vector<Binding>& bindings, std::string_view where, std::vector<std::string>& problems) {
  for (const Binding& b : bindings)
    if (std::string p = Problem(b); !p.empty()) problems.push_back(std::string(where) + ": " + p);
}

std::vector<std::string> CheckBindings(const GameObject& root) {
  std::vector<std::string> problems;
  std::vector<Binding> scratch;
  Walk(root, scratch, problems);
  return problems;
}

}  // namespace cw
