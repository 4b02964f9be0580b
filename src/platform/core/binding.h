#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/operations.h"

namespace cw {

class GameObject;

// One call by name that a component will make later: a UI action, a tween's end callback, an
// animator event. Listed so a check can prove, before anyone plays, that each resolves.
struct Binding {
  std::string_view source;             // "onClick", "onFinished", "event at 0.5 of Idle"...
  const GameObject* target = nullptr;  // null: the target is gone
  std::string_view operation;
  OpArg argument;       // sent as is; empty: the event's own value, if it carries one
  int eventValues = 0;  // how many values the event carries (0 or 1)
};

// Every way the bindings below `root` (inactive objects included) fail to resolve, one line each:
// a target that is gone, an operation nothing on the target implements, or arguments the
// operation cannot take. Empty when all resolve.
std::vector<std::string> CheckBindings(const GameObject& root);
// The same for bindings listed elsewhere (running tweens); `where` names the holder.
void CheckBindings(const std::vector<Binding>& bindings, std::string_view where, std::vector<std::string>& problems);

}  // namespace cw
