#include "content/lua/lua_env.h"

#include <lualib.h>

#include <mutex>

#include "base/format.h"
#include "base/log.h"
#include "content/lua/lua_bindings.h"
#include "content/lua/lua_types.h"

namespace coral::lua {
namespace {

// The standard libraries that can neither reach files nor run programs.
constexpr luaL_Reg kSafeLibraries[] = {
    {LUA_GNAME, luaopen_base},       {LUA_TABLIBNAME, luaopen_table}, {LUA_STRLIBNAME, luaopen_string},
    {LUA_MATHLIBNAME, luaopen_math}, {LUA_UTF8LIBNAME, luaopen_utf8}, {LUA_COLIBNAME, luaopen_coroutine},
    {LUA_OSLIBNAME, luaopen_os},
};
// What of the base and os libraries touches files, the process or compiled chunks.
constexpr const char* kUnsafeBase[] = {"dofile", "loadfile", "load"};
constexpr const char* kUnsafeOs[] = {"execute", "exit", "getenv", "remove", "rename", "tmpname", "setlocale"};

int Traceback(lua_State* state) {
  const char* message = lua_tostring(state, 1);
  luaL_traceback(state, state, message ? message : luaL_typename(state, 1), 1);
  return 1;
}

// Runs the function below `arguments` on top of the stack; throws ScriptError. Leaves its results.
int ProtectedCall(lua_State* state, int arguments) {
  const int function = lua_gettop(state) - arguments;
  lua_pushcfunction(state, Traceback);
  lua_insert(state, function);
  const int status = lua_pcall(state, arguments, LUA_MULTRET, function);
  if (status != LUA_OK) {
    std::string fault = lua_tostring(state, -1) ? lua_tostring(state, -1) : "an error without a message";
    lua_settop(state, function - 1);
    throw ScriptError(fault);
  }
  lua_remove(state, function);
  return lua_gettop(state) - function + 1;
}

// load() for text only: a compiled chunk would bypass every check of the compiler.
int LoadText(lua_State* state) {
  size_t length = 0;
  const char* text = luaL_checklstring(state, 1, &length);
  const char* name = luaL_optstring(state, 2, "=(load)");
  if (luaL_loadbufferx(state, text, length, name, "t") != LUA_OK) {
    lua_pushnil(state);
    lua_insert(state, -2);
    return 2;
  }
  return 1;
}

int Print(lua_State* state) {
  std::string line;
  for (int i = 1; i <= lua_gettop(state); ++i) {
    if (i > 1) line += '\t';
    line += luaL_tolstring(state, i, nullptr);
    lua_pop(state, 1);
  }
  log::Info("{0}", line);
  return 0;
}

int Index(lua_State* state) {
  // Upvalues: the methods, then the getters.
  lua_pushvalue(state, 2);
  if (lua_rawget(state, lua_upvalueindex(1)) != LUA_TNIL) return 1;
  lua_pop(state, 1);
  lua_pushvalue(state, 2);
  if (lua_rawget(state, lua_upvalueindex(2)) == LUA_TNIL) {
    return luaL_error(state, "%s has no member %s", luaL_typename(state, 1), luaL_tolstring(state, 2, nullptr));
  }
  lua_settop(state, 3);
  lua_insert(state, 1);
  lua_settop(state, 2);
  lua_call(state, 1, 1);
  return 1;
}

int NewIndex(lua_State* state) {
  lua_pushvalue(state, 2);
  if (lua_rawget(state, lua_upvalueindex(1)) == LUA_TNIL) {
    return luaL_error(state, "the member %s cannot be set", luaL_tolstring(state, 2, nullptr));
  }
  lua_replace(state, 2);  // setter, object, value
  lua_pushvalue(state, 2);
  lua_pushvalue(state, 1);
  lua_pushvalue(state, 3);
  lua_call(state, 2, 0);
  return 0;
}

int Collect(lua_State* state) {
  static_cast<Holder*>(lua_touserdata(state, 1))->~Holder();
  return 0;
}

int Equal(lua_State* state) {
  Holder* a = HolderAt(state, 1);
  Holder* b = HolderAt(state, 2);
  lua_pushboolean(state, a && b && a->Identity() && a->Identity() == b->Identity());
  return 1;
}

int ToString(lua_State* state) {
  lua_getmetatable(state, 1);
  lua_getfield(state, -1, "__name");
  lua_pushfstring(state, "%s: %p", lua_tostring(state, -1), lua_touserdata(state, 1));
  return 1;
}

// Into the table on top: the members of `info` and of its bases, the type's own winning.
void Gather(lua_State* state, const TypeInfo& info, std::vector<std::pair<std::string, Invoker>> TypeInfo::*members) {
  for (const auto& [base, cast] : info.bases) {
    if (const TypeInfo* base_info = FindType(*base)) Gather(state, *base_info, members);
  }
  for (const auto& [name, invoker] : info.*members) {
    PushInvoker(state, invoker);
    lua_setfield(state, -2, name.c_str());
  }
}

void Install(lua_State* state, const TypeInfo& info) {
  luaL_newmetatable(state, ("coral." + info.name).c_str());
  lua_pushboolean(state, true);
  lua_setfield(state, -2, "__coral");
  lua_pushstring(state, info.name.c_str());
  lua_setfield(state, -2, "__name");
  // Out of the scripts' reach: its collector, called by a script, would end a handle that still lives.
  lua_pushboolean(state, false);
  lua_setfield(state, -2, "__metatable");
  lua_newtable(state);
  Gather(state, info, &TypeInfo::methods);
  lua_newtable(state);
  Gather(state, info, &TypeInfo::getters);
  lua_pushcclosure(state, Index, 2);
  lua_setfield(state, -2, "__index");
  lua_newtable(state);
  Gather(state, info, &TypeInfo::setters);
  lua_pushcclosure(state, NewIndex, 1);
  lua_setfield(state, -2, "__newindex");
  lua_pushcfunction(state, Collect);
  lua_setfield(state, -2, "__gc");
  lua_pushcfunction(state, Equal);
  lua_setfield(state, -2, "__eq");
  lua_pushcfunction(state, ToString);
  lua_setfield(state, -2, "__tostring");
  lua_pop(state, 1);

  // The type's table of static functions and constants, as a global (dotted names make nested tables).
  if (info.statics.empty() && info.constants.empty()) return;
  lua_pushglobaltable(state);
  std::string_view rest = info.name;
  for (size_t dot; (dot = rest.find('.')) != std::string_view::npos; rest.remove_prefix(dot + 1)) {
    luaL_getsubtable(state, -1, std::string(rest.substr(0, dot)).c_str());
    lua_remove(state, -2);
  }
  luaL_getsubtable(state, -1, std::string(rest).c_str());
  for (const auto& [name, invoker] : info.statics) {
    PushInvoker(state, invoker);
    lua_setfield(state, -2, name.c_str());
  }
  for (const auto& [name, invoker] : info.constants) {
    invoker(state);
    lua_setfield(state, -2, name.c_str());
  }
  lua_pop(state, 2);
}

}  // namespace

Handle::Handle(lua_State* state, int index) {
  lua_getfield(state, LUA_REGISTRYINDEX, "coral.core");
  const auto* core = static_cast<std::shared_ptr<EnvCore>*>(lua_touserdata(state, -1));
  lua_pop(state, 1);
  if (!core || lua_isnoneornil(state, index)) return;
  core_ = *core;
  lua_pushvalue(state, index);
  ref_ = luaL_ref(state, LUA_REGISTRYINDEX);
}

Handle::Handle(const Handle& other) : core_(other.core_) {
  if (lua_State* state = other.State()) {
    lua_rawgeti(state, LUA_REGISTRYINDEX, other.ref_);
    ref_ = luaL_ref(state, LUA_REGISTRYINDEX);
  }
}

Handle& Handle::operator=(const Handle& other) {
  if (this != &other) {
    Handle copy(other);
    *this = std::move(copy);
  }
  return *this;
}

Handle::Handle(Handle&& other) noexcept : core_(std::move(other.core_)), ref_(std::exchange(other.ref_, LUA_NOREF)) {}

Handle& Handle::operator=(Handle&& other) noexcept {
  if (this != &other) {
    Release();
    core_ = std::move(other.core_);
    ref_ = std::exchange(other.ref_, LUA_NOREF);
  }
  return *this;
}

Handle::~Handle() { Release(); }

lua_State* Handle::State() const {
  const auto core = core_.lock();
  return core && ref_ != LUA_NOREF ? core->state : nullptr;
}

bool Handle::Push() const {
  lua_State* state = State();
  if (!state) return false;
  lua_rawgeti(state, LUA_REGISTRYINDEX, ref_);
  return true;
}

void Handle::Release() {
  if (lua_State* state = State()) luaL_unref(state, LUA_REGISTRYINDEX, ref_);
  ref_ = LUA_NOREF;
  core_.reset();
}

void Function::Call(const std::function<int(lua_State*)>& push,
                    const std::function<void(lua_State*, int)>& take) const {
  lua_State* state = handle_.State();
  if (!state) return;
  const int top = lua_gettop(state);
  handle_.Push();
  try {
    const int results = ProtectedCall(state, push(state));
    if (take) take(state, results);
  } catch (...) {
    lua_settop(state, top);
    throw;
  }
  lua_settop(state, top);
}

Function Table::GetFunction(std::string_view name) const {
  lua_State* state = handle_.State();
  if (!state) return {};
  handle_.Push();
  lua_getfield(state, -1, std::string(name).c_str());
  Function function = lua_isfunction(state, -1) ? Function(Handle(state, -1)) : Function();
  lua_pop(state, 2);
  return function;
}

void Conv<Function>::Push(lua_State* state, const Function& function) {
  if (!function.GetHandle().Push()) lua_pushnil(state);
}

Function Conv<Function>::Get(lua_State* state, int index) {
  if (lua_isnoneornil(state, index)) return {};
  if (!lua_isfunction(state, index)) ThrowArgument(state, index, "a function");
  return Function(Handle(state, index));
}

void Conv<Table>::Push(lua_State* state, const Table& table) {
  if (!table.GetHandle().Push()) lua_pushnil(state);
}

Table Conv<Table>::Get(lua_State* state, int index) {
  if (lua_isnoneornil(state, index)) return {};
  if (!lua_istable(state, index)) ThrowArgument(state, index, "a table");
  return Table(Handle(state, index));
}

Env::Env() : core_(std::make_shared<EnvCore>()) {
  // The scripts' types are bound once for the process, the same for every environment.
  // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
  static std::once_flag bound;
  std::call_once(bound, BindAll);

  lua_State* state = luaL_newstate();
  if (!state) throw ScriptError("no memory for a script environment");
  core_->state = state;
  new (lua_newuserdatauv(state, sizeof(std::shared_ptr<EnvCore>), 0)) std::shared_ptr<EnvCore>(core_);
  lua_setfield(state, LUA_REGISTRYINDEX, "coral.core");

  for (const luaL_Reg& library : kSafeLibraries) {
    luaL_requiref(state, library.name, library.func, 1);
    lua_pop(state, 1);
  }
  lua_pushlightuserdata(state, this);
  lua_setfield(state, LUA_REGISTRYINDEX, "coral.env");
  lua_pushglobaltable(state);
  for (const char* name : kUnsafeBase) {
    lua_pushnil(state);
    lua_setfield(state, -2, name);
  }
  lua_pushcfunction(state, LoadText);
  lua_setfield(state, -2, "load");
  lua_pushcfunction(state, Print);
  lua_setfield(state, -2, "print");
  lua_pushlightuserdata(state, this);
  lua_pushcclosure(state, Require, 1);
  lua_setfield(state, -2, "require");
  lua_getfield(state, -1, LUA_OSLIBNAME);
  for (const char* name : kUnsafeOs) {
    lua_pushnil(state);
    lua_setfield(state, -2, name);
  }
  lua_pop(state, 2);

  for (const TypeInfo* info : AllTypes()) Install(state, *info);
}

Env::~Env() {
  lua_State* state = std::exchange(core_->state, nullptr);
  // Handles released while the state closes find it gone, and leave it alone.
  lua_getfield(state, LUA_REGISTRYINDEX, "coral.core");
  auto* core = static_cast<std::shared_ptr<EnvCore>*>(lua_touserdata(state, -1));
  lua_pop(state, 1);
  std::destroy_at(core);
  lua_close(state);
}

Env* Env::Of(lua_State* state) {
  lua_getfield(state, LUA_REGISTRYINDEX, "coral.env");
  auto* env = static_cast<Env*>(lua_touserdata(state, -1));
  lua_pop(state, 1);
  return env;
}

void Env::AddLoader(ModuleLoader loader) { loaders_.push_back(std::move(loader)); }

void Env::DoString(std::string_view text, std::string_view chunk_name) {
  lua_State* state = State();
  const int top = lua_gettop(state);
  const std::string name = "=" + std::string(chunk_name);
  if (luaL_loadbufferx(state, text.data(), text.size(), name.c_str(), "t") != LUA_OK) {
    std::string fault = lua_tostring(state, -1);
    lua_settop(state, top);
    throw ScriptError(fault);
  }
  ProtectedCall(state, 0);
  lua_settop(state, top);
}

Function Env::GetGlobalFunction(std::string_view name) const {
  lua_State* state = State();
  lua_getglobal(state, std::string(name).c_str());
  Function function = lua_isfunction(state, -1) ? Function(Handle(state, -1)) : Function();
  lua_pop(state, 1);
  return function;
}

void Env::SetGlobal(std::string_view name, const std::function<void(lua_State*)>& push) {
  push(State());
  lua_setglobal(State(), std::string(name).c_str());
}

void Env::Collect() { lua_gc(State(), LUA_GCSTEP, 0); }

int Env::Require(lua_State* state) {
  auto* env = static_cast<Env*>(lua_touserdata(state, lua_upvalueindex(1)));
  std::string module = luaL_checkstring(state, 1);
  luaL_getsubtable(state, LUA_REGISTRYINDEX, LUA_LOADED_TABLE);
  lua_getfield(state, -1, module.c_str());
  if (lua_toboolean(state, -1)) return 1;
  lua_pop(state, 1);

  std::optional<std::string> source;
  std::string found_as = module;
  for (const ModuleLoader& loader : env->loaders_) {
    std::string name = module;
    if (Guarded(state,
                [&](lua_State*) {
                  source = loader(name);
                  return 0;
                }) == 0 &&
        source) {
      found_as = name;
      break;
    }
  }
  if (!source) return luaL_error(state, "module '%s' not found", module.c_str());
  const std::string chunk_name = "@" + found_as;
  if (luaL_loadbufferx(state, source->data(), source->size(), chunk_name.c_str(), "t") != LUA_OK) {
    return lua_error(state);
  }
  source.reset();
  lua_pushstring(state, module.c_str());
  lua_call(state, 1, 1);
  if (lua_isnil(state, -1)) {
    lua_pop(state, 1);
    lua_pushboolean(state, true);
  }
  lua_pushvalue(state, -1);
  lua_setfield(state, -3, module.c_str());
  return 1;
}

}  // namespace coral::lua
