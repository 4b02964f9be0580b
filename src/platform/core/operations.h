#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>

namespace cw {

class Component;
class GameObject;

// The argument of an operation called by name: none, int, float, string, bool or an object.
using OpArg = std::variant<std::monostate, int, float, std::string, bool, GameObject*>;

template <typename T>
class OperationBinder;

// Operations components expose by name, so content, UI bindings, tween-end callbacks, named
// timers and scripts can call `MainGarageManager.SelectCar` without knowing the class.
// A component type declares them in `static void BindOperations(OperationBinder<T>&)`; they are
// registered the first time a component of that type is added.
class Operations {
 public:
  using Invoker = std::function<void(Component&, const OpArg&)>;

  // Calls `name` on `target`. Unknown names log once and do nothing; returns whether it ran.
  static bool Call(Component& target, std::string_view name, const OpArg& arg = {});
  static bool Has(std::string_view typeName, std::string_view name);

  template <typename T>
  static void BindOnce() {
    static bool bound = [] {
      OperationBinder<T> binder;
      T::BindOperations(binder);
      return true;
    }();
    (void)bound;
  }

  static void Register(std::string_view typeName, std::string_view name, Invoker invoker);

  // Converts an argument to the parameter type; strings from scripts parse as numbers or bools.
  static bool Convert(const OpArg& in, int& out);
  static bool Convert(const OpArg& in, float& out);
  static bool Convert(const OpArg& in, std::string& out);
  static bool Convert(const OpArg& in, bool& out);
  static bool Convert(const OpArg& in, GameObject*& out);
};

template <typename T>
class OperationBinder {
 public:
  template <typename R>
  void Add(std::string_view name, R (T::*fn)()) {
    Operations::Register(T::kTypeName, name, [fn](Component& c, const OpArg&) { (static_cast<T&>(c).*fn)(); });
  }
  template <typename R, typename A>
  void Add(std::string_view name, R (T::*fn)(A)) {
    using Param = std::remove_cvref_t<A>;
    Operations::Register(T::kTypeName, name, [fn, n = std::string(name)](Component& c, const OpArg& arg) {
      Param value{};
      if (!Operations::Convert(arg, value)) value = Param{};
      (static_cast<T&>(c).*fn)(value);
    });
  }
};

}  // namespace cw
