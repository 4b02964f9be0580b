#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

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
//
// Nothing fails silently: an unknown name, a wrong number of arguments or an argument that does
// not convert to the parameter's type is an error (logged once by Call, returned by Invoke), and a
// second registration of the same `Type.Operation` is refused and remembered (see Refused).
class Operations {
 public:
  // Runs the operation on the component with converted arguments, or says why it cannot.
  using Invoker = std::function<std::optional<std::string>(Component&, std::span<const OpArg>)>;
  struct Entry {
    Invoker invoke;
    int arity = 0;
    std::string parameters;  // "an int", "a string and a bool"; empty for none
  };

  // Calls `name` on `target` with one optional argument (how bindings and messages call).
  // An operation without parameters ignores the argument an event carries. Errors log once per
  // operation; returns whether it ran.
  static bool Call(Component& target, std::string_view name, const OpArg& arg = {});
  // Calls with exactly these arguments (how scripts call); returns the error, if any.
  static std::optional<std::string> Invoke(Component& target, std::string_view name, std::span<const OpArg> args);

  static bool Has(std::string_view typeName, std::string_view name);
  static const Entry* Find(std::string_view typeName, std::string_view name);
  // "SelectCar takes an int": what a caller with the wrong arguments is told.
  static std::string Usage(std::string_view name, const Entry& entry);

  template <typename T>
  static void BindOnce() {
    static bool bound = [] {
      OperationBinder<T> binder;
      T::BindOperations(binder);
      return true;
    }();
    (void)bound;
  }

  // Registers `Type.name`; a second registration of the same key is refused (logged, kept in
  // Refused) and the first stays.
  static bool Register(std::string_view typeName, std::string_view name, Entry entry);
  static const std::vector<std::string>& Refused();

  // Converts an argument to the parameter type. Strings from scripts parse as numbers or bools,
  // and must parse whole ("5x" is not an int); a float converts to an int only when it is whole.
  static bool Convert(const OpArg& in, int& out);
  static bool Convert(const OpArg& in, float& out);
  static bool Convert(const OpArg& in, std::string& out);
  static bool Convert(const OpArg& in, bool& out);
  static bool Convert(const OpArg& in, GameObject*& out);
  static bool Convert(const OpArg& in, OpArg& out) { return out = in, true; }
};

namespace op_detail {

template <typename A>
using Param = std::remove_cvref_t<A>;

template <typename P>
constexpr bool kIsComponentPointer =
    std::is_pointer_v<P>&& std::is_base_of_v<Component, std::remove_cv_t<std::remove_pointer_t<P>>>;

// A component parameter takes an object argument (`@PATH`) and finds the component on it.
// GameObject is only declared here: `G` keeps the call dependent until it is complete.
template <typename U, typename G = GameObject>
bool ConvertComponent(const OpArg& in, U*& out) {
  auto* object = std::get_if<GameObject*>(&in);
  if (!object || !*object) return false;
  out = static_cast<G*>(*object)->template GetComponent<std::remove_cv_t<U>>();
  return out != nullptr;
}

template <typename P>
bool ConvertParam(const OpArg& in, P& out) {
  if constexpr (kIsComponentPointer<P>) {
    return ConvertComponent(in, out);
  } else {
    return Operations::Convert(in, out);
  }
}

template <typename P>
std::string Describe() {
  if constexpr (std::is_same_v<P, int>)
    return "an int";
  else if constexpr (std::is_same_v<P, float>)
    return "a float";
  else if constexpr (std::is_same_v<P, bool>)
    return "a bool";
  else if constexpr (std::is_same_v<P, std::string>)
    return "a string";
  else if constexpr (std::is_same_v<P, GameObject*>)
    return "an object";
  else if constexpr (kIsComponentPointer<P>) {
    using U = std::remove_cv_t<std::remove_pointer_t<P>>;
    if constexpr (requires { U::kTypeName; })
      return "a " + std::string(U::kTypeName);
    else
      return "a component";
  } else {
    return "a value";
  }
}

template <typename... P>
std::string DescribeAll() {
  std::vector<std::string> words{Describe<P>()...};
  std::string out;
  for (size_t i = 0; i < words.size(); ++i) {
    if (i > 0) out += i + 1 == words.size() ? " and " : ", ";
    out += words[i];
  }
  return out;
}

template <typename T, typename Fn, typename... A, size_t... I>
std::optional<std::string> Apply(T& self, Fn fn, std::span<const OpArg> args, std::string_view name,
                                 std::index_sequence<I...>) {
  if constexpr (sizeof...(A) > 0) {
    if (args.size() != sizeof...(A)) return std::string(name) + " takes " + DescribeAll<Param<A>...>();
    std::tuple<Param<A>...> values;
    if (!(ConvertParam(args[I], std::get<I>(values)) && ...))
      return std::string(name) + " takes " + DescribeAll<Param<A>...>();
    (self.*fn)(std::get<I>(values)...);
  } else {
    (void)args;
    (void)name;
    (self.*fn)();
  }
  return std::nullopt;
}

}  // namespace op_detail

template <typename T>
class OperationBinder {
 public:
  template <typename R, typename... A>
  void Add(std::string_view name, R (T::*fn)(A...)) {
    AddImpl<A...>(name, fn);
  }
  template <typename R, typename... A>
  void Add(std::string_view name, R (T::*fn)(A...) const) {
    AddImpl<A...>(name, fn);
  }

 private:
  template <typename... A, typename Fn>
  void AddImpl(std::string_view name, Fn fn) {
    Operations::Entry entry;
    entry.arity = static_cast<int>(sizeof...(A));
    if constexpr (sizeof...(A) > 0) entry.parameters = op_detail::DescribeAll<op_detail::Param<A>...>();
    entry.invoke = [fn, n = std::string(name)](Component& c, std::span<const OpArg> args) {
      return op_detail::Apply<T, Fn, A...>(static_cast<T&>(c), fn, args, n, std::index_sequence_for<A...>{});
    };
    Operations::Register(T::kTypeName, name, std::move(entry));
  }
};

}  // namespace cw
