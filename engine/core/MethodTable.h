#pragma once
// The operations of a component class that can be called by name: scheduled
// calls, animation events, event lists and tween callbacks built from scene data.
// Each class declares its own once; lookups fall back to the base class's table.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace engine {

class Component;

// The optional fixed argument of a call by name.
using MethodArg = std::variant<std::monostate, int, float, bool, std::string>;
// "none", "an int", "a float", "a bool" or "a text", for log lines.
const char* describeArgument(std::size_t variantIndex);

// An operation that takes an argument runs only when given one of its type; one
// that takes none ignores what it is given.
class MethodTable {
 public:
  using Fn = std::function<void(Component&, const MethodArg&)>;
  struct Method {
    Fn fn;
    std::size_t argument = 0;  // the MethodArg index it takes; 0: none
    bool accepts(const MethodArg& a) const { return argument == 0 || a.index() == argument; }
  };

  explicit MethodTable(const MethodTable* parent = nullptr) : parent_(parent) {}

  template <class T>
  void add(std::string name, void (T::*m)()) {
    put(std::move(name), {[m](Component& c, const MethodArg&) { (static_cast<T&>(c).*m)(); }, 0});
  }
  template <class T, class A>
  void add(std::string name, void (T::*m)(A)) {
    using V = std::decay_t<A>;
    constexpr std::size_t index = argumentIndex<V>();
    put(std::move(name),
        {[m](Component& c, const MethodArg& a) { (static_cast<T&>(c).*m)(std::get<V>(a)); },
         index});
  }

  // The operation of that name here or in a base class; null when there is none.
  const Method* find(std::string_view name) const;

 private:
  template <class V>
  static constexpr std::size_t argumentIndex() {
    if constexpr (std::is_same_v<V, int>)
      return 1;
    else if constexpr (std::is_same_v<V, float>)
      return 2;
    else if constexpr (std::is_same_v<V, bool>)
      return 3;
    else if constexpr (std::is_same_v<V, std::string>)
      return 4;
    else
      static_assert(sizeof(V) == 0,
                    "an operation called by name takes an int, float, bool or text");
  }
  void put(std::string name, Method m) { methods_[std::move(name)] = std::move(m); }
  const MethodTable* parent_;
  std::map<std::string, Method, std::less<>> methods_;
};

}  // namespace engine

// Inside a component class: its type name for log lines and its method table.
// ENGINE_TYPE(Name, Base) for a class with no operations callable by name;
// ENGINE_TYPE_METHODS(Name, Base) when the class defines
//   static void declareMethods(engine::MethodTable&);
#define ENGINE_TYPE_COMMON(Type, Base)                    \
 public:                                                  \
  using Super = Base;                                     \
  static constexpr std::string_view staticTypeName() {    \
    return #Type;                                         \
  }                                                       \
  std::string_view typeName() const override {            \
    return #Type;                                         \
  }                                                       \
  const ::engine::MethodTable& methods() const override { \
    return methodTable();                                 \
  }

#define ENGINE_TYPE(Type, Base)                       \
  ENGINE_TYPE_COMMON(Type, Base)                      \
  static const ::engine::MethodTable& methodTable() { \
    return Base::methodTable();                       \
  }                                                   \
                                                      \
 private:

#define ENGINE_TYPE_METHODS(Type, Base)               \
  ENGINE_TYPE_COMMON(Type, Base)                      \
  static const ::engine::MethodTable& methodTable() { \
    static const ::engine::MethodTable table = [] {   \
      ::engine::MethodTable t(&Base::methodTable());  \
      Type::declareMethods(t);                        \
      return t;                                       \
    }();                                              \
    return table;                                     \
  }                                                   \
  static void declareMethods(::engine::MethodTable&); \
                                                      \
 private:
