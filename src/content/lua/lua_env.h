// One Lua environment, and the handles through which C++ keeps and calls what the scripts made. Main thread only.
//
// Scripts load as text only; the environment has no file, shell or native-library access of its own. Lua is built
// as C++ here, so a script's error unwinds C++ frames with their destructors.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct lua_State;

namespace coral {

// What a script raised, with its message and traceback.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Template;

namespace lua {

// The part of an environment that handles share: it is reset when the environment closes, so that a handle kept past
// that does nothing.
struct EnvCore {
  lua_State* state = nullptr;
};

// A registry reference to a script value. Empty, or dead once its environment is closed.
class Handle {
 public:
  Handle() = default;
  // Takes the value at `index` of that stack.
  Handle(lua_State* state, int index);
  Handle(const Handle& other);
  Handle& operator=(const Handle& other);
  Handle(Handle&& other) noexcept;
  Handle& operator=(Handle&& other) noexcept;
  ~Handle();

  // Whether it refers to a value of an environment that is still open.
  explicit operator bool() const { return State() != nullptr; }
  lua_State* State() const;
  // Pushes the value onto the stack of its environment; false when it cannot.
  bool Push() const;

 private:
  void Release();

  std::weak_ptr<EnvCore> core_;
  int ref_ = -2;  // LUA_NOREF
};

// A script function. Calling one whose environment has closed does nothing and gives an empty result.
class Function {
 public:
  Function() = default;
  explicit Function(Handle handle) : handle_(std::move(handle)) {}
  explicit operator bool() const { return static_cast<bool>(handle_); }

  // Throws ScriptError for what the function raises. Defined in lua_types.h.
  template <class... Args>
  void operator()(const Args&... args) const;
  // Calls with arguments that `push` puts on the stack, returning how many results stay there for `take`.
  void Call(const std::function<int(lua_State*)>& push, const std::function<void(lua_State*, int)>& take = {}) const;

  const Handle& GetHandle() const { return handle_; }

 private:
  Handle handle_;
};

// A script table, such as the object that a behaviour calls back.
class Table {
 public:
  Table() = default;
  explicit Table(Handle handle) : handle_(std::move(handle)) {}
  explicit operator bool() const { return static_cast<bool>(handle_); }

  // The member of that name when it is a function; empty otherwise.
  Function GetFunction(std::string_view name) const;
  const Handle& GetHandle() const { return handle_; }

 private:
  Handle handle_;
};

// Finds a module's source by its name: bytes, or nothing to let the next one try. May change the name.
using ModuleLoader = std::function<std::optional<std::string>(std::string& module)>;

class Env {
 public:
  // Opens the safe standard libraries and every bound type.
  Env();
  Env(const Env&) = delete;
  Env& operator=(const Env&) = delete;
  // Closes the environment: every handle into it goes dead.
  ~Env();

  lua_State* State() const { return core_->state; }
  // The environment of a stack, or null.
  static Env* Of(lua_State* state);

  // Where the bound `Game.LoadPrefab` looks first: the running game's own templates.
  std::function<std::shared_ptr<const Template>(const std::string& path)> prefabs;

  // Tried in order by `require`, after the modules already loaded.
  void AddLoader(ModuleLoader loader);
  // Runs text, never a compiled chunk. Throws ScriptError.
  void DoString(std::string_view text, std::string_view chunk_name);
  // A global function, or empty.
  Function GetGlobalFunction(std::string_view name) const;
  // Sets a global to what `push` leaves on top of the stack.
  void SetGlobal(std::string_view name, const std::function<void(lua_State*)>& push);
  // One incremental step of garbage collection.
  void Collect();

 private:
  static int Require(lua_State* state);

  std::shared_ptr<EnvCore> core_;
  std::vector<ModuleLoader> loaders_;
};

}  // namespace lua
}  // namespace coral
