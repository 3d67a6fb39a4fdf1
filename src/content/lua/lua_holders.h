// What a script's userdata holds for a C++ value, and the registry of the types bound to the scripts. A part of
// lua_types.h, which is what the bindings include.
#pragma once

#include <lua.h>

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "base/object.h"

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

}  // namespace coral::lua
