/*
 * Keeps the registry of C++ types bound to the scripts, and moves values between C++ and the Lua
 * stack. Binding fills the registry through RegisterType; later a pushed userdata gets its
 * metatable by type, and PointerAt goes the other way, from a stack slot through its Holder and
 * the registered bases to a pointer of the wanted type. Bound functions sit in userdata as
 * Invokers and run under Guarded, which turns C++ exceptions into Lua errors, so the conversions
 * here report bad arguments by throwing. Conv<Value> copies trees of lists and maps both ways,
 * while Objects cross as handles.
 */
#include "content/lua/lua_types.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>

#include "base/format.h"

namespace coral::lua {
namespace {

struct Registry {
  // Hashed: 32-bit ARM's standard library does not order a type of an unnamed namespace consistently against others.
  std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> types;
  // These pointers stay good while the map grows, since each TypeInfo is held by a unique_ptr and
  // does not move.
  std::vector<const TypeInfo*> in_order;
};

Registry& Types() {
  // Filled once, as the types are bound (Env's first making), and never changed after.
  // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
  static Registry registry;
  return registry;
}

// The key of a type's metatable in the Lua registry.
std::string MetatableKey(const TypeInfo& info) { return "coral." + info.name; }

int CallInvoker(lua_State* state) {
  const auto* invoker = static_cast<const Invoker*>(lua_touserdata(state, lua_upvalueindex(1)));
  return Guarded(state, *invoker);
}

int DestroyInvoker(lua_State* state) {
  // Only the destructor runs here: the memory is Lua's, which frees it after the finalizer.
  static_cast<Invoker*>(lua_touserdata(state, 1))->~Invoker();
  return 0;
}

// A pointer to `wanted` within the object at `pointer` of type `held`, through the bases; null when it is none.
void* Upcast(void* pointer, const std::type_info& held, const std::type_info& wanted) {
  if (held == wanted) return pointer;
  const TypeInfo* info = FindType(held);
  if (!info) return nullptr;
  // Each step casts before going deeper, because a base may sit at another address within the
  // object. With several bases, the first path that reaches `wanted` wins.
  for (const auto& [base, cast] : info->bases) {
    if (void* found = Upcast(cast(pointer), *base, wanted)) return found;
  }
  return nullptr;
}

}  // namespace

TypeInfo& RegisterType(const std::type_info& type, std::string_view name) {
  auto& slot = Types().types[type];
  // A type registered again keeps its first name and its place in the order; the caller gets the
  // same entry to add members to.
  if (!slot) {
    slot = std::make_unique<TypeInfo>();
    slot->name = name;
    slot->type = &type;
    Types().in_order.push_back(slot.get());
  }
  return *slot;
}

const TypeInfo* FindType(const std::type_info& type) {
  const auto found = Types().types.find(type);
  return found == Types().types.end() ? nullptr : found->second.get();
}

const std::vector<const TypeInfo*>& AllTypes() { return Types().in_order; }

int Guarded(lua_State* state, const Invoker& invoke) {
  {
    // Declared outside the try so that the message outlasts the exception; lua_pushlstring then
    // copies it before the string is destroyed. An error that Lua itself raises inside `invoke` is
    // no std::exception and passes straight through.
    std::string fault;
    try {
      return invoke(state);
    } catch (const std::exception& error) {
      fault = error.what();
    }
    lua_pushlstring(state, fault.data(), fault.size());
  }
  // Outside the handler and its locals: Lua's error is itself a C++ throw.
  return lua_error(state);
}

void PushInvoker(lua_State* state, Invoker invoker) {
  void* memory = lua_newuserdatauv(state, sizeof(Invoker), 0);
  new (memory) Invoker(std::move(invoker));
  // `__gc` must be in the table before lua_setmetatable, because Lua marks a value for
  // finalization only if the field is there at that moment.
  lua_createtable(state, 0, 1);
  lua_pushcfunction(state, DestroyInvoker);
  lua_setfield(state, -2, "__gc");
  lua_setmetatable(state, -2);
  // The closure pops the userdata and keeps it as its upvalue, so the Invoker stays alive while
  // the function does.
  lua_pushcclosure(state, CallInvoker, 1);
}

void SetMetatableOf(lua_State* state, const std::type_info& type) {
  const TypeInfo* info = FindType(type);
  if (!info) throw std::logic_error(Format("the type {0} is not bound for scripts", type.name()));
  // The userdata must be on top when this is called: the metatable goes above it, which leaves it
  // at -2.
  luaL_getmetatable(state, MetatableKey(*info).c_str());
  lua_setmetatable(state, -2);
}

Holder* HolderAt(lua_State* state, int index) {
  if (lua_type(state, index) != LUA_TUSERDATA || !lua_getmetatable(state, index)) return nullptr;
  // The marker field tells bound values from userdata of other origin, whose memory must not be
  // read as a Holder. The early return above leaves the stack as it was, since lua_getmetatable
  // pushes nothing when it fails.
  lua_getfield(state, -1, "__coral");
  const bool ours = lua_toboolean(state, -1);
  lua_pop(state, 2);
  return ours ? static_cast<Holder*>(lua_touserdata(state, index)) : nullptr;
}

void* PointerAt(lua_State* state, int index, const std::type_info& wanted) {
  Holder* holder = HolderAt(state, index);
  const TypeInfo* info = FindType(wanted);
  const std::string name = info ? info->name : wanted.name();
  if (!holder) ThrowArgument(state, index, name);
  // Get throws for a destroyed Object, so a dead handle is reported as such and not as an argument
  // of the wrong type.
  void* found = Upcast(holder->Get(), *holder->type, wanted);
  // A handle made from a Value knows only that it holds an Object.
  if (!found && info && info->from_object && *holder->type == typeid(Object)) {
    found = info->from_object(static_cast<Object*>(holder->Get()));
  }
  if (!found) ThrowArgument(state, index, name);
  return found;
}

void ThrowArgument(lua_State* state, int index, std::string_view wanted) {
  throw std::invalid_argument(
      Format("argument {0} should be {1}, not {2}", index, wanted, luaL_typename(state, index)));
}

std::string Conv<std::string>::Get(lua_State* state, int index) {
  // Numbers pass as text too, and lua_tolstring changes them in place: after reading 5, the stack
  // slot holds "5". The explicit length keeps zero bytes inside the text.
  if (lua_type(state, index) != LUA_TSTRING && lua_type(state, index) != LUA_TNUMBER) {
    ThrowArgument(state, index, "a text");
  }
  size_t length = 0;
  const char* text = lua_tolstring(state, index, &length);
  return std::string(text, length);
}

void Conv<Value>::Push(lua_State* state, const Value& value) {
  switch (value.GetKind()) {
    case Value::Kind::Null:
      return lua_pushnil(state);
    case Value::Kind::Bool:
      return lua_pushboolean(state, value.AsBool());
    case Value::Kind::Int:
      return lua_pushinteger(state, value.AsInt64());
    case Value::Kind::UInt:
    case Value::Kind::Float:
    case Value::Kind::Double:
      // An unsigned value becomes a Lua integer only if it fits the signed type; with 64-bit
      // integers, 2^63 - 1 stays an integer while 2^63 goes on as a floating-point number.
      if (value.GetKind() == Value::Kind::UInt && std::in_range<lua_Integer>(value.AsUInt64())) {
        return lua_pushinteger(state, static_cast<lua_Integer>(value.AsUInt64()));
      }
      return lua_pushnumber(state, value.AsDouble());
    case Value::Kind::String:
      return Conv<std::string>::Push(state, value.AsString());
    case Value::Kind::List:
      lua_createtable(state, static_cast<int>(value.AsList().size()), 0);
      for (size_t i = 0; i < value.AsList().size(); ++i) {
        Push(state, value.AsList()[i]);
        lua_rawseti(state, -2, static_cast<lua_Integer>(i) + 1);
      }
      return;
    case Value::Kind::Map:
      lua_createtable(state, 0, static_cast<int>(value.AsMap().size()));
      for (const auto& [key, member] : value.AsMap()) {
        Conv<std::string>::Push(state, key);
        Push(state, member);
        lua_rawset(state, -3);
      }
      return;
    case Value::Kind::Object:
      // A null reference, or an object whose own type is not bound, takes the general Ref path
      // below.
      if (Object* object = value.AsRef<Object>().Get(); object && FindType(typeid(*object))) {
        // The most derived type, when it is bound: a node stays a node.
        PushHolder<RefHolder<Object>>(state, typeid(*object), Ref<Object>(object));
        static_cast<Holder*>(lua_touserdata(state, -1))->type = &typeid(Object);
        return;
      }
      return Conv<Ref<Object>>::Push(state, value.AsRef<Object>());
    case Value::Kind::Shared:
      return Push(state, value.Describe());
  }
}

namespace {

// Deeper than any data a script hands over; a table that holds itself would otherwise be read without end.
constexpr int kMaxTableDepth = 64;

Value ReadValue(lua_State* state, int index, int depth) {
  // The pushes below would shift a relative index such as the -1 that the recursion passes, so it
  // is made absolute first.
  index = lua_absindex(state, index);
  switch (lua_type(state, index)) {
    case LUA_TBOOLEAN:
      return lua_toboolean(state, index) != 0;
    case LUA_TNUMBER:
      // Lua's two number subtypes stay apart: 3 is read as an integer, 3.0 as a double.
      if (lua_isinteger(state, index)) return static_cast<int64_t>(lua_tointeger(state, index));
      return lua_tonumber(state, index);
    case LUA_TSTRING:
      return Conv<std::string>::Get(state, index);
    case LUA_TTABLE: {
      // The outermost table has depth 0, so 64 nested tables are read and the 65th throws.
      if (depth >= kMaxTableDepth) {
        throw std::invalid_argument(
            Format("a table nested more than {0} deep, or one that holds itself, cannot be read", kMaxTableDepth));
      }
      // Each level holds a key and a value on the stack.
      luaL_checkstack(state, 2, "a table nested too deep");
      const lua_Integer length = luaL_len(state, index);
      // Any positive length makes the table a list, and its named members are dropped: { 10, 20, x
      // = 1 } gives 10 and 20. An empty table becomes an empty map.
      if (length > 0) {
        ValueList list;
        for (lua_Integer i = 1; i <= length; ++i) {
          lua_rawgeti(state, index, i);
          list.push_back(ReadValue(state, -1, depth + 1));
          lua_pop(state, 1);
        }
        return list;
      }
      ValueMap map;
      lua_pushnil(state);
      while (lua_next(state, index) != 0) {
        // Other keys are skipped. Calling lua_tolstring on a number key would turn it into a
        // string in place and confuse the next lua_next.
        if (lua_type(state, -2) == LUA_TSTRING) {
          size_t length = 0;
          const char* key = lua_tolstring(state, -2, &length);
          map.emplace_back(std::string(key, length), ReadValue(state, -1, depth + 1));
        }
        // Only the value is popped; lua_next needs the key to find the following entry.
        lua_pop(state, 1);
      }
      return map;
    }
    case LUA_TUSERDATA:
      // Only a handle to a living Object carries over; other userdata reads as null, as functions
      // do.
      if (Holder* holder = HolderAt(state, index)) {
        if (Object* object = holder->AsObject()) return object;
      }
      return {};
    default:
      return {};
  }
}

}  // namespace

Value Conv<Value>::Get(lua_State* state, int index) { return ReadValue(state, index, 0); }

}  // namespace coral::lua
