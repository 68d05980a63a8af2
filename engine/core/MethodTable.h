#pragma once
// The operations of a component class that can be called by name: scheduled
// calls, animation events, event lists and tween callbacks built from scene data.
// Each class declares its own once; lookups fall back to the base class's table.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Component;

// The optional fixed argument of a call by name.
using MethodArg = std::variant<std::monostate, int, float, bool, std::string>;

class MethodTable {
 public:
  using Fn = std::function<void(Component&, const MethodArg&)>;

  explicit MethodTable(const MethodTable* parent = nullptr) : parent_(parent) {}

  template <class T>
  void add(std::string name, void (T::*m)()) {
    put(std::move(name), [m](Component& c, const MethodArg&) { (static_cast<T&>(c).*m)(); });
  }
  template <class T, class A>
  void add(std::string name, void (T::*m)(A)) {
    using V = std::decay_t<A>;
    put(std::move(name), [m](Component& c, const MethodArg& a) {
      const V* v = std::get_if<V>(&a);
      (static_cast<T&>(c).*m)(v ? *v : V{});
    });
  }

  // The operation of that name here or in a base class; null when there is none.
  const Fn* find(std::string_view name) const;

 private:
  void put(std::string name, Fn fn) { methods_[std::move(name)] = std::move(fn); }
  const MethodTable* parent_;
  std::map<std::string, Fn, std::less<>> methods_;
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
