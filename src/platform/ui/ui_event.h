#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/binding.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/operations.h"

namespace cw {

// A scene binding of a UI event: call `operation` by name on the components of `target`.
struct UiAction {
  Ref<GameObject> target;
  std::string operation;
  // Sent as is; when empty, an event that carries a value (a slider's value, a toggle's state,
  // the centred child) sends that value.
  OpArg argument;
};

// What a widget calls when something happens: scene bindings by name, then code listeners.
// Copies (instantiated widgets) keep both; listeners are code, so their captures are not remapped.
template <typename... Args>
class UiEvent {
 public:
  static_assert(sizeof...(Args) <= 1, "UI events carry at most one value");

  std::vector<UiAction> actions;

  void AddAction(GameObject& target, std::string operation, OpArg argument = {}) {
    actions.push_back({Ref<GameObject>(&target), std::move(operation), std::move(argument)});
  }
  void AddListener(std::function<void(Args...)> listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  bool empty() const { return actions.empty() && listeners_.empty(); }
  void ListBindings(std::vector<Binding>& out, std::string_view source) const {
    for (const UiAction& a : actions)
      out.push_back({source, a.target.Get(), a.operation, a.argument, static_cast<int>(sizeof...(Args))});
  }

  void Invoke(Args... args) const {
    // Handlers may change the bindings: walk by index and call copies.
    for (size_t i = 0; i < actions.size(); ++i) {
      UiAction action = actions[i];
      GameObject* target = action.target.Get();
      if (!target || action.operation.empty()) continue;
      if constexpr (sizeof...(Args) == 1) {
        if (std::holds_alternative<std::monostate>(action.argument)) action.argument = OpArg(args...);
      }
      target->SendMessage(action.operation, action.argument);
    }
    for (size_t i = 0; i < listeners_.size(); ++i) {
      auto listener = listeners_[i];
      listener(args...);
    }
  }

 private:
  std::vector<std::function<void(Args...)>> listeners_;
};

}  // namespace cw
