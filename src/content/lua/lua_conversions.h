// How plain C++ values become Lua values and back, and how any value is pushed. A part of lua_types.h, which is what
// the bindings include: a script function that stands in for a callback is read there.
#pragma once

#include <lauxlib.h>
#include <lua.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/object.h"
#include "base/value.h"
#include "content/lua/lua_env.h"
#include "content/lua/lua_holders.h"

namespace coral::lua {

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

}  // namespace coral::lua
