// How C++ types reach the scripts. Each bound type is declared once, as a short list:
//
//   Bind<Node>("Node")
//       .Method("SetActive", &Node::SetActive)
//       .Property("name", &Node::Name, &Node::SetName)
//       .Static("Create", [](const std::string& name) -> Node& { return Node::Create(name); });
//
// and templates make the Lua functions from the C++ signatures. An Object reaches a script as a Ref: using one that has
// been destroyed raises a script error. Other classes travel by value, or shared when they come as a shared_ptr.
// What a bound function throws becomes a script error with its message.
#pragma once

#include <lauxlib.h>
#include <lua.h>

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "base/object.h"
#include "base/value.h"
#include "content/lua/lua_env.h"

namespace coral::lua {

using Invoker = std::function<int(lua_State*)>;

// A bound type, as the environments build its metatable.
struct TypeInfo {
  std::string name;
  const std::type_info* type = nullptr;
  std::vector<std::pair<std::string, Invoker>> methods;
  std::vector<std::pair<std::string, Invoker>> getters;
  std::vector<std::pair<std::string, Invoker>> setters;
  std::vector<std::pair<std::string, Invoker>> statics;
  // Each pushes one value for the type's table.
  std::vector<std::pair<std::string, Invoker>> constants;
  // For an Object type: the object as this type, or null.
  void* (*from_object)(Object*) = nullptr;
  // Direct bases, and how a pointer to this type becomes one to each.
  std::vector<std::pair<const std::type_info*, void* (*)(void*)>> bases;
};

TypeInfo& RegisterType(const std::type_info& type, std::string_view name);
// Null for a type that is not bound.
const TypeInfo* FindType(const std::type_info& type);
const std::vector<const TypeInfo*>& AllTypes();

// Runs `invoke`, turning what it throws into a script error.
int Guarded(lua_State* state, const Invoker& invoke);
// A Lua C function that calls the invoker in its first upvalue.
void PushInvoker(lua_State* state, Invoker invoker);

// What a userdata of a bound type holds.
struct Holder {
  explicit Holder(const std::type_info& held) : type(&held) {}
  virtual ~Holder() = default;
  // Throws DeadReference for an Object that is gone.
  virtual void* Get() = 0;
  // For ==: what the value is, whichever handle holds it.
  virtual const void* Identity() { return Get(); }
  // For a handle to an Object, the living object; otherwise null.
  virtual Object* AsObject() { return nullptr; }

  const std::type_info* type;
};

template <class T>
struct RefHolder final : Holder {
  explicit RefHolder(Ref<T> target) : Holder(typeid(T)), ref(std::move(target)) {}
  void* Get() override { return const_cast<std::remove_const_t<T>*>(&*ref); }
  const void* Identity() override { return ref.Get(); }
  Object* AsObject() override {
    if constexpr (std::derived_from<T, Object>) {
      return const_cast<std::remove_const_t<T>*>(ref.Get());
    } else {
      return nullptr;
    }
  }
  Ref<T> ref;
};

template <class T>
struct SharedHolder final : Holder {
  explicit SharedHolder(std::shared_ptr<T> target) : Holder(typeid(T)), pointer(std::move(target)) {}
  void* Get() override { return const_cast<std::remove_const_t<T>*>(pointer.get()); }
  std::shared_ptr<T> pointer;
};

template <class T>
struct ValueHolder final : Holder {
  explicit ValueHolder(T held) : Holder(typeid(T)), value(std::move(held)) {}
  void* Get() override { return &value; }
  const void* Identity() override { return nullptr; }
  T value;
};

// A class that something else owns for good, such as a singleton, handed out by reference.
template <class T>
struct PointerHolder final : Holder {
  explicit PointerHolder(T* target) : Holder(typeid(std::remove_const_t<T>)), pointer(target) {}
  void* Get() override { return const_cast<std::remove_const_t<T>*>(pointer); }
  T* pointer;
};

// Gives the userdata its type's metatable; throws for a type that is not bound.
void SetMetatableOf(lua_State* state, const std::type_info& type);

template <class H, class... Args>
void PushHolder(lua_State* state, const std::type_info& type, Args&&... args) {
  void* memory = lua_newuserdatauv(state, sizeof(H), 0);
  new (memory) H(std::forward<Args>(args)...);
  try {
    SetMetatableOf(state, type);
  } catch (...) {
    static_cast<H*>(memory)->~H();
    lua_pop(state, 1);
    throw;
  }
}

// The holder at `index`, or null when it is no bound value.
Holder* HolderAt(lua_State* state, int index);
// A pointer to the T at `index`; throws when it is none (or is a dead Object).
void* PointerAt(lua_State* state, int index, const std::type_info& wanted);
[[noreturn]] void ThrowArgument(lua_State* state, int index, std::string_view wanted);

// Conversions of plain values. A specialisation has Push and Get.
template <class T, class = void>
struct Conv;

template <class T>
concept Plain = requires {
  Conv<T>::kPlain;
};

template <>
struct Conv<bool> {
  static constexpr bool kPlain = true;
  static void Push(lua_State* state, bool value) { lua_pushboolean(state, value); }
  static bool Get(lua_State* state, int index) { return lua_toboolean(state, index) != 0; }
};

template <class T>
struct Conv<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static constexpr bool kPlain = true;
  static void Push(lua_State* state, T value) {
    if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(lua_Integer)) {
      if (!std::in_range<lua_Integer>(value)) return lua_pushnumber(state, static_cast<lua_Number>(value));
    }
    lua_pushinteger(state, static_cast<lua_Integer>(value));
  }
  static T Get(lua_State* state, int index) {
    int is_number = 0;
    const lua_Integer number = lua_tointegerx(state, index, &is_number);
    if (!is_number) ThrowArgument(state, index, "a whole number");
    if (!std::in_range<T>(number)) ThrowArgument(state, index, "a number in range");
    return static_cast<T>(number);
  }
};

template <class T>
struct Conv<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static constexpr bool kPlain = true;
  static void Push(lua_State* state, T value) { lua_pushnumber(state, static_cast<lua_Number>(value)); }
  static T Get(lua_State* state, int index) {
    int is_number = 0;
    const lua_Number number = lua_tonumberx(state, index, &is_number);
    if (!is_number) ThrowArgument(state, index, "a number");
    return static_cast<T>(number);
  }
};

template <class T>
struct Conv<T, std::enable_if_t<std::is_enum_v<T>>> {
  static constexpr bool kPlain = true;
  static void Push(lua_State* state, T value) {
    lua_pushinteger(state, static_cast<lua_Integer>(static_cast<std::underlying_type_t<T>>(value)));
  }
  static T Get(lua_State* state, int index) {
    return static_cast<T>(Conv<std::underlying_type_t<T>>::Get(state, index));
  }
};

template <>
struct Conv<std::string> {
  static constexpr bool kPlain = true;
  static void Push(lua_State* state, const std::string& text) { lua_pushlstring(state, text.data(), text.size()); }
  static std::string Get(lua_State* state, int index);
};

template <>
struct Conv<std::string_view> {
  static constexpr bool kPlain = true;
  static void Push(lua_State* state, std::string_view text) { lua_pushlstring(state, text.data(), text.size()); }
  // Arguments keep the text in a std::string for the call.
  static std::string Get(lua_State* state, int index) { return Conv<std::string>::Get(state, index); }
};

template <>
struct Conv<const char*> {
  static constexpr bool kPlain = true;
  static void Push(lua_State* state, const char* text) { lua_pushstring(state, text); }
};

// Lists and maps become tables; an Object becomes a Ref of its most useful bound type.
template <>
struct Conv<Value> {
  static constexpr bool kPlain = true;
  static void Push(lua_State* state, const Value& value);
  static Value Get(lua_State* state, int index);
};

template <>
struct Conv<Function> {
  static constexpr bool kPlain = true;
  static void Push(lua_State* state, const Function& function);
  // Nil gives an empty function.
  static Function Get(lua_State* state, int index);
};

template <>
struct Conv<Table> {
  static constexpr bool kPlain = true;
  static void Push(lua_State* state, const Table& table);
  static Table Get(lua_State* state, int index);
};

template <class T>
struct Conv<std::optional<T>> {
  static constexpr bool kPlain = true;
  static void Push(lua_State* state, const std::optional<T>& value);
  static std::optional<T> Get(lua_State* state, int index);
};

template <class T>
struct Conv<std::vector<T>, std::enable_if_t<!std::is_same_v<T, std::pair<std::string, Value>>>> {
  static constexpr bool kPlain = true;
  static void Push(lua_State* state, const std::vector<T>& list);
  static std::vector<T> Get(lua_State* state, int index);
};

template <class T>
struct Conv<Ref<T>> {
  static constexpr bool kPlain = true;
  // An empty Ref is nil.
  static void Push(lua_State* state, const Ref<T>& ref) {
    if (!ref) return lua_pushnil(state);
    PushHolder<RefHolder<T>>(state, typeid(std::remove_const_t<T>), ref);
  }
  static Ref<T> Get(lua_State* state, int index) {
    if (lua_isnoneornil(state, index)) return {};
    return static_cast<T*>(PointerAt(state, index, typeid(std::remove_const_t<T>)));
  }
};

template <class T>
struct Conv<std::shared_ptr<T>> {
  static constexpr bool kPlain = true;
  static void Push(lua_State* state, const std::shared_ptr<T>& pointer) {
    if (!pointer) return lua_pushnil(state);
    PushHolder<SharedHolder<T>>(state, typeid(std::remove_const_t<T>), pointer);
  }
};

// A script function standing in for a C++ callback. Its results are ignored.
template <class... A>
struct Conv<std::function<void(A...)>> {
  static constexpr bool kPlain = true;
  static std::function<void(A...)> Get(lua_State* state, int index);
};

// Pushes any value: a plain one converted, an Object as a Ref, any other bound class as a copy.
template <class T>
void Push(lua_State* state, const T& value) {
  using D = std::remove_cvref_t<T>;
  if constexpr (Plain<D>) {
    Conv<D>::Push(state, value);
  } else if constexpr (std::is_pointer_v<D>) {
    Push(state, Ref<std::remove_pointer_t<D>>(value));
  } else if constexpr (std::derived_from<D, Object>) {
    PushHolder<RefHolder<D>>(state, typeid(D), Ref<D>(const_cast<D&>(value)));
  } else {
    PushHolder<ValueHolder<D>>(state, typeid(D), value);
  }
}

template <class T>
void PushValue(lua_State* state, T&& value) {
  using D = std::remove_cvref_t<T>;
  if constexpr (!Plain<D> && !std::derived_from<D, Object> && !std::is_pointer_v<D>) {
    PushHolder<ValueHolder<D>>(state, typeid(D), std::forward<T>(value));
  } else {
    Push(state, value);
  }
}

template <class D, bool kByPointer>
struct StoreOf {
  using type = D*;
};
template <class D>
struct StoreOf<D, false> {
  using type = decltype(Conv<D>::Get(nullptr, 0));
};

// How an argument is taken from the stack and handed to the C++ function.
template <class A>
struct Arg {
  using D = std::remove_cvref_t<A>;
  static constexpr bool kByPointer = !Plain<D> && !std::is_pointer_v<D>;
  using Store = typename StoreOf<D, kByPointer>::type;

  static Store Get(lua_State* state, int index) {
    if constexpr (kByPointer) {
      return static_cast<D*>(PointerAt(state, index, typeid(D)));
    } else {
      return Conv<D>::Get(state, index);
    }
  }
  static A Pass(Store& stored) {
    if constexpr (kByPointer) {
      return static_cast<A>(*stored);
    } else {
      return static_cast<A>(stored);
    }
  }
};

template <class T>
requires std::is_pointer_v<T>
struct Arg<T> {
  using Store = T;
  static T Get(lua_State* state, int index) {
    if (lua_isnoneornil(state, index)) return nullptr;
    return static_cast<T>(PointerAt(state, index, typeid(std::remove_cvref_t<std::remove_pointer_t<T>>)));
  }
  static T Pass(T stored) { return stored; }
};

template <class R>
int PushResult(lua_State* state, R&& result) {
  using D = std::remove_cvref_t<R>;
  if constexpr (std::is_lvalue_reference_v<R> && std::derived_from<D, Object>) {
    Push(state, Ref<D>(const_cast<D&>(result)));
  } else if constexpr (std::is_lvalue_reference_v<R> && !Plain<D> && std::is_class_v<D> &&
                       !std::is_copy_constructible_v<D>) {
    PushHolder<PointerHolder<D>>(state, typeid(D), const_cast<D*>(&result));
  } else {
    PushValue(state, std::forward<R>(result));
  }
  return 1;
}

// Calls `call` with the arguments from `first` on.
template <class R, class... A, size_t... I>
int CallWith(lua_State* state, int first, const auto& call, std::index_sequence<I...>) {
  std::tuple<typename Arg<A>::Store...> stored{Arg<A>::Get(state, first + static_cast<int>(I))...};
  if constexpr (std::is_void_v<R>) {
    call(Arg<A>::Pass(std::get<I>(stored))...);
    return 0;
  } else {
    return PushResult<R>(state, call(Arg<A>::Pass(std::get<I>(stored))...));
  }
}

template <class F>
struct Signature : Signature<decltype(&F::operator())> {};
template <class R, class... A>
struct Signature<R (*)(A...)> {
  using Result = R;
  using Args = std::tuple<A...>;
};
template <class C, class R, class... A>
struct Signature<R (C::*)(A...) const> {
  using Result = R;
  using Args = std::tuple<A...>;
};
template <class C, class R, class... A>
struct Signature<R (C::*)(A...)> {
  using Result = R;
  using Args = std::tuple<A...>;
};

// A free function or a callable: arguments from 1 on (a method's object is its first argument).
template <class F>
Invoker MakeInvoker(F function) {
  using S = Signature<std::decay_t<F>>;
  return [function](lua_State* state) {
    return [&]<class... A>(std::tuple<A...>*) {
      return CallWith<typename S::Result, A...>(
          state, 1, [&](auto&&... args) -> decltype(auto) { return function(std::forward<decltype(args)>(args)...); },
          std::index_sequence_for<A...>{});
    }(static_cast<typename S::Args*>(nullptr));
  };
}

template <class C, class M, class R, class... A>
Invoker MakeMemberInvoker(M member) {
  return [member](lua_State* state) {
    C& self = *static_cast<C*>(PointerAt(state, 1, typeid(C)));
    return CallWith<R, A...>(
        state, 2,
        [&](auto&&... args) -> decltype(auto) { return (self.*member)(std::forward<decltype(args)>(args)...); },
        std::index_sequence_for<A...>{});
  };
}

template <class C, class R, class... A>
Invoker MakeInvoker(R (C::*member)(A...)) {
  return MakeMemberInvoker<C, decltype(member), R, A...>(member);
}
template <class C, class R, class... A>
Invoker MakeInvoker(R (C::*member)(A...) const) {
  return MakeMemberInvoker<C, decltype(member), R, A...>(member);
}

// The declarative list of one type's members.
template <class T>
class Bind {
 public:
  explicit Bind(std::string_view name) : info_(RegisterType(typeid(T), name)) {
    if constexpr (std::derived_from<T, Object>) {
      info_.from_object = [](Object* object) -> void* { return dynamic_cast<T*>(object); };
    }
  }

  template <class B>
  Bind& Base() {
    static_assert(std::derived_from<T, B>);
    info_.bases.emplace_back(&typeid(B), [](void* self) -> void* { return static_cast<B*>(static_cast<T*>(self)); });
    return *this;
  }
  Bind& Method(std::string_view name, auto function) {
    info_.methods.emplace_back(name, MakeInvoker(function));
    return *this;
  }
  Bind& Static(std::string_view name, auto function) {
    info_.statics.emplace_back(name, MakeInvoker(function));
    return *this;
  }
  // A data member, or a getter with an optional setter (member functions or callables taking the object first).
  template <class Getter, class Setter = std::nullptr_t>
  Bind& Property(std::string_view name, Getter getter, Setter setter = nullptr) {
    if constexpr (std::is_member_object_pointer_v<Getter>) {
      info_.getters.emplace_back(name, MakeInvoker([getter](T& self) -> decltype(auto) { return self.*getter; }));
      info_.setters.emplace_back(
          name, MakeInvoker([getter](T& self, std::remove_cvref_t<decltype(std::declval<T&>().*getter)> value) {
            self.*getter = std::move(value);
          }));
    } else {
      info_.getters.emplace_back(name, MakeInvoker(getter));
      if constexpr (!std::is_null_pointer_v<Setter>) info_.setters.emplace_back(name, MakeInvoker(setter));
    }
    return *this;
  }
  // A hand-written Lua function, for the few members whose arguments a plain signature cannot describe.
  Bind& RawMethod(std::string_view name, Invoker invoker) {
    info_.methods.emplace_back(name, std::move(invoker));
    return *this;
  }
  Bind& RawStatic(std::string_view name, Invoker invoker) {
    info_.statics.emplace_back(name, std::move(invoker));
    return *this;
  }
  // A value that the type's table holds.
  Bind& Constant(std::string_view name, auto value) {
    info_.constants.emplace_back(name, [value](lua_State* state) {
      Push(state, value);
      return 1;
    });
    return *this;
  }

 private:
  TypeInfo& info_;
};

template <class T>
void Conv<std::optional<T>>::Push(lua_State* state, const std::optional<T>& value) {
  if (!value) return lua_pushnil(state);
  coral::lua::Push(state, *value);
}

template <class T>
std::optional<T> Conv<std::optional<T>>::Get(lua_State* state, int index) {
  if (lua_isnoneornil(state, index)) return std::nullopt;
  return Arg<T>::Get(state, index);
}

template <class T>
void Conv<std::vector<T>, std::enable_if_t<!std::is_same_v<T, std::pair<std::string, Value>>>>::Push(
    lua_State* state, const std::vector<T>& list) {
  lua_createtable(state, static_cast<int>(list.size()), 0);
  for (size_t i = 0; i < list.size(); ++i) {
    coral::lua::Push(state, list[i]);
    lua_rawseti(state, -2, static_cast<lua_Integer>(i + 1));
  }
}

template <class T>
std::vector<T> Conv<std::vector<T>, std::enable_if_t<!std::is_same_v<T, std::pair<std::string, Value>>>>::Get(
    lua_State* state, int index) {
  if (!lua_istable(state, index)) ThrowArgument(state, index, "a list");
  index = lua_absindex(state, index);
  std::vector<T> list;
  const lua_Integer length = luaL_len(state, index);
  for (lua_Integer i = 1; i <= length; ++i) {
    lua_rawgeti(state, index, i);
    auto element = Arg<T>::Get(state, -1);
    list.push_back(Arg<T>::Pass(element));
    lua_pop(state, 1);
  }
  return list;
}

template <class... A>
std::function<void(A...)> Conv<std::function<void(A...)>>::Get(lua_State* state, int index) {
  Function function = Conv<Function>::Get(state, index);
  if (!function) return {};
  return [function](A... args) { function(args...); };
}

template <class... Args>
void Function::operator()(const Args&... args) const {
  Call([&]([[maybe_unused]] lua_State* state) {
    (coral::lua::Push(state, args), ...);
    return static_cast<int>(sizeof...(Args));
  });
}

}  // namespace coral::lua
