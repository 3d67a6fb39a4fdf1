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
#include "content/lua/lua_conversions.h"
#include "content/lua/lua_env.h"

namespace coral::lua {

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
    lua_rawseti(state, -2, static_cast<lua_Integer>(i) + 1);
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
