#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "base/json.h"
#include "content/lua/lua_bundle_loader.h"
#include "content/lua/lua_types.h"
#include "content/lua/qel_main.h"
#include "framework/core/message_center.h"
#include "framework/ui/client_events.h"
#include "net/net_byte_array.h"
#include "net/net_events.h"
#include "net/protocol/binary_writer.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "tests/harness/engine/engine_test.h"
#include "tests/support/folders.h"
#include "tests/support/test_log.h"

namespace coral {
namespace {

using test::EngineTest;

// Counts the destructors that a script's error must not skip.
struct Probe {
  static inline int alive_ = 0;
  Probe() { ++alive_; }
  ~Probe() { --alive_; }
};
struct ProbeTag {};

// How deep the lists and maps of a value go.
int Nesting(const Value& value) {
  int deepest = 0;
  if (value.GetKind() == Value::Kind::List) {
    for (const Value& item : value.AsList()) deepest = std::max(deepest, Nesting(item));
  } else if (value.GetKind() == Value::Kind::Map) {
    for (const auto& [key, item] : value.AsMap()) deepest = std::max(deepest, Nesting(item));
  } else {
    return 0;
  }
  return deepest + 1;
}

void BindProbe() {
  lua::Bind<ProbeTag>("Probe")
      .Static("CallBack",
              [](const lua::Function& callback) {
                Probe probe;
                callback();
              })
      .Static("Nesting", [](const Value& value) { return Nesting(value); })
      .Static("Json", [](const Value& value) { return ToJson(value); })
      .RawStatic("RaiseDirectly", [](lua_State* state) -> int {
        Probe probe;
        return luaL_error(state, "raised past a C++ frame");
      });
}

// Scripts as the packer leaves them: scrambled, under their asset paths.
class ScriptedHost : public EngineTest {
 public:
  ScriptedHost() { BindProbe(); }

  void AddScript(const std::string& asset_path, std::string source) {
    scripts_[asset_path] = LuaBundleLoader::Encrypt(source);
  }
  QelMain& StartHost(const std::string& main_source, const std::string& name = "Hall") {
    AddScript("Assets/GameRes/" + name + "/LuaBytes/Main.lua.bytes", main_source);
    host_ = &Node::Create("LuaHost").Add<QelMain>();
    host_->InitWithScripts(
        [this](const std::string& path) -> std::optional<std::string> {
          const auto found = scripts_.find(path);
          return found == scripts_.end() ? std::nullopt : std::optional(found->second);
        },
        {}, name);
    return *host_;
  }
  void Run(const std::string& text) { host_->DoString(text); }
  double Number(const std::string& expression) {
    Run("__result = " + expression);
    double value = 0;
    host_->GetEnv()->SetGlobal("__ignored", [&](lua_State* state) {
      lua_getglobal(state, "__result");
      value = lua_tonumber(state, -1);
    });
    return value;
  }

 protected:
  std::map<std::string, std::string> scripts_;
  QelMain* host_ = nullptr;
};

TEST(LuaBundleLoader, ModulesResolveToTheirAssetPaths) {
  const LuaBundleLoader loader("Assets/GameRes/Hall/LuaBytes", LuaBundleLoader::ReadAsset{});
  const std::pair<std::string, std::string> cases[] = {
      {"Main", "Assets/GameRes/Hall/LuaBytes/Main.lua.bytes"},
      {"ui.lobby.panel", "Assets/GameRes/Hall/LuaBytes/ui/lobby/panel.lua.bytes"},
      {"Common.ui.panel", "Assets/GameRes/Common/LuaBytes/ui/panel.lua.bytes"},
      // Anything that mentions the shared tree loses its first seven characters.
      {"game.Common.x", "Assets/GameRes/Common/LuaBytes/mmon/x.lua.bytes"},
  };
  for (const auto& [module, path] : cases) EXPECT_EQ(loader.AssetPathOf(module), path) << module;
}

TEST(LuaBundleLoader, ScramblingIsItsOwnInverseAndUsesTheWholeKey) {
  std::string bytes = "print('珊瑚')";
  const std::string original = bytes;
  LuaBundleLoader::Scramble(bytes, "lagoon");
  EXPECT_NE(bytes, original);
  EXPECT_EQ(static_cast<uint8_t>(bytes[0]), uint8_t{'p' ^ 'l'});
  EXPECT_EQ(static_cast<uint8_t>(bytes[6]), uint8_t{'\'' ^ 'l'});
  EXPECT_EQ(LuaBundleLoader::Scramble(bytes, "lagoon"), original);
}

TEST_F(ScriptedHost, CallsTheBootScriptsHooksEachFrame) {
  StartHost(R"(
    updates, fixed, late = 0, 0, 0
    function Update() updates = updates + 1 end
    function FixedUpdate() fixed = fixed + 1 end
    function LateUpdate() late = late + 1 end
  )");
  StepFrames(3);
  EXPECT_EQ(Number("updates"), 3);
  EXPECT_EQ(Number("late"), 3);
  EXPECT_GE(Number("fixed"), 1);
}

TEST_F(ScriptedHost, RequiresModulesFromTheArchivesAndRunsHotFixesTwice) {
  AddScript("Assets/GameRes/Hall/LuaBytes/util/maths.lua.bytes", "return { double = function(x) return 2 * x end }");
  AddScript("Assets/GameRes/Hall/LuaBytes/AppHotFix.lua.bytes", "hotfix_runs = (hotfix_runs or 0) + 1");
  StartHost("local maths = require 'util.maths'; doubled = maths.double(21); require 'AppHotFix'");
  EXPECT_EQ(Number("doubled"), 42);
  // Once in the loader's own environment, once here as the module.
  EXPECT_EQ(Number("hotfix_runs"), 1);
  EXPECT_THROW(Run("require 'missing.module'"), ScriptError);
}

// A module runs once however often it is required, gives the same value each time, and true when it returns none.
TEST_F(ScriptedHost, AModuleRunsOnceAndGivesTheSameValueEachTime) {
  AddScript("Assets/GameRes/Hall/LuaBytes/counted.lua.bytes", "runs = (runs or 0) + 1 return { name = ... }");
  AddScript("Assets/GameRes/Hall/LuaBytes/quiet.lua.bytes", "quiet_runs = (quiet_runs or 0) + 1");
  StartHost(R"(
    local a, b = require 'counted', require 'counted'
    same = a == b and a.name == 'counted'
    quiet = require 'quiet' == true and require 'quiet' == true
    local broken, message = load('return +', '=named')
    load_refused = broken == nil and message:find('^named:') ~= nil
  )");
  EXPECT_EQ(Number("(same and quiet and load_refused and runs == 1 and quiet_runs == 1) and 1 or 0"), 1);
}

// A call from the host hands its arguments and takes its results across whole, and leaves the stack as it found it,
// after an error too.
TEST_F(ScriptedHost, ACallFromTheHostKeepsItsValuesAndTheStack) {
  StartHost("function join(a, b) return a .. b, nil, #a end function fail() error('failed') end");
  lua::Env& env = *host_->GetEnv();
  lua_State* state = env.State();
  const int top = lua_gettop(state);
  std::vector<std::string> taken;
  env.GetGlobalFunction("join").Call(
      [](lua_State* state) {
        lua_pushlstring(state, "a\0", 2);
        lua_pushstring(state, "b");
        return 2;
      },
      [&](lua_State* state, int results) {
        const int first = lua_gettop(state) - results + 1;
        for (int i = first; i < first + results; ++i) {
          size_t length = 0;
          const char* text = luaL_tolstring(state, i, &length);
          taken.emplace_back(text, length);
        }
      });
  EXPECT_EQ(taken, (std::vector<std::string>{std::string("a\0b", 3), "nil", "2"}));
  EXPECT_EQ(lua_gettop(state), top);
  EXPECT_THROW(env.GetGlobalFunction("fail")(), ScriptError);
  EXPECT_EQ(lua_gettop(state), top);
}

TEST_F(ScriptedHost, OffersNoFilesShellOrCompiledChunks) {
  StartHost("");
  for (const char* expression :
       {"io", "os.execute", "os.getenv", "os.remove", "package", "dofile", "loadfile", "debug"}) {
    EXPECT_EQ(Number(std::string("(") + expression + " == nil) and 1 or 0"), 1) << expression;
  }
  EXPECT_EQ(Number("load(string.dump(function() return 1 end)) == nil and 1 or 0"), 1);
  EXPECT_EQ(Number("load('return 7')()"), 7);
}

TEST_F(ScriptedHost, InitsOnceAndAgainOnlyAfterTheFrameOfItsDestruction) {
  QelMain& host = StartHost("boots = (boots or 0) + 1");
  host.InitWithScripts({}, {}, "Hall");
  EXPECT_EQ(Number("boots"), 1);
  host.Destroy();
  host.Init(nullptr, "Hall");  // still marked initialised
  EXPECT_TRUE(host.IsInited());
  Step();
  EXPECT_FALSE(host.IsInited());
  EXPECT_EQ(host.GetEnv(), nullptr);
}

TEST_F(ScriptedHost, ABootErrorLeavesInitAndTheHostWithoutHooks) {
  EXPECT_THROW(StartHost("function Update() error('never') end; error('broken boot')"), ScriptError);
  EXPECT_TRUE(host_->IsInited());
  Step();  // no hook was read, so nothing raises
}

TEST_F(ScriptedHost, ScriptErrorsUnwindCppFrames) {
  StartHost("");
  EXPECT_THROW(Run("Probe.CallBack(function() error('from the callback') end)"), ScriptError);
  EXPECT_THROW(Run("Probe.RaiseDirectly()"), ScriptError);
  EXPECT_EQ(Probe::alive_, 0);
}

// A table that a script hands over is read as deep as data goes; one that holds itself, as a class table does, is a
// script error rather than a read without end.
TEST_F(ScriptedHost, ATableThatHoldsItselfIsAScriptErrorAndNestedDataIsRead) {
  StartHost("");
  EXPECT_EQ(Number("Probe.Nesting({{{1}}, {a = {2}}})"), 3);
  Run(R"(json = Probe.Json({1, true, false, "x", 2.5, {name = "n"}, {}, {[2] = "b", [1] = "a"}}))");
  host_->GetEnv()->SetGlobal("__ignored", [&](lua_State* state) {
    lua_getglobal(state, "json");
    EXPECT_STREQ(lua_tostring(state, -1), R"([1,true,false,"x",2.5,{"name":"n"},{},["a","b"]])");
  });
  Run("deep = 1 for i = 1, 64 do deep = {deep} end");
  EXPECT_EQ(Number("Probe.Nesting(deep)"), 64);
  Run("class = {} class.__index = class");
  try {
    Run("Probe.Nesting(class)");
    FAIL() << "read";
  } catch (const ScriptError& error) {
    EXPECT_NE(std::string(error.what()).find("holds itself"), std::string::npos) << error.what();
  }
  EXPECT_THROW(Run("Probe.Nesting({deep})"), ScriptError) << "65 tables deep";
  EXPECT_EQ(Number("1 + 1"), 2) << "the scripts go on";
}

// Texts cross in both directions whole, NULs and all, as a map's names and as its values.
TEST_F(ScriptedHost, TextsWithNulsCrossWholeAsNamesAndValues) {
  StartHost("");
  Run(R"(json = Probe.Json({["a\0b"] = "c\0d"}))");
  host_->GetEnv()->SetGlobal("__ignored", [&](lua_State* state) {
    lua_getglobal(state, "json");
    EXPECT_STREQ(lua_tostring(state, -1), R"({"a\u0000b":"c\u0000d"})");
  });
  Run(R"(decoded = Json.Decode('{"a\\u0000b": "c\\u0000d"}'))");
  EXPECT_EQ(Number("decoded['a\\0b'] == 'c\\0d' and 1 or 0"), 1);
  EXPECT_EQ(Number("decoded.a == nil and 1 or 0"), 1);
}

// A handle's metatable is the host's: with it a script could run the collector on a handle that lives, or on anything.
TEST_F(ScriptedHost, AHandlesMetatableIsOutOfTheScriptsReach) {
  StartHost("");
  Node& node = Node::Create("Kept");
  host_->GetEnv()->SetGlobal("node", [&](lua_State* state) { lua::Push(state, node); });
  EXPECT_EQ(Number("type(getmetatable(node)) == 'table' and 1 or 0"), 0);
  Run("local meta = getmetatable(node) if type(meta) == 'table' then meta.__gc(node) meta.__gc({}) end");
  EXPECT_EQ(Number("(node == node and node:IsAlive()) and 1 or 0"), 1);
  EXPECT_EQ(Number("tostring(node):find('^Node: ') and 1 or 0"), 1);
}

// A script's files lie in the data folder and nowhere else; a call with the wrong arguments is a script error.
TEST_F(ScriptedHost, ScriptsReachOnlyTheDataFolderAndWrongCallsAreScriptErrors) {
  const test::TempFolder root;
  const Platform platform(Settings(), root.Path() / "data", root.Path() / "packaged");
  StartHost("");
  Run(R"(File.WriteAllText("notes.txt", "a\0b") text = File.ReadAllText("notes.txt"))");
  EXPECT_EQ(ReadFile(root.Path() / "data" / "notes.txt"), std::string("a\0b", 3));
  EXPECT_EQ(Number("(text == 'a\\0b' and File.Exists('notes.txt')) and File.Length('notes.txt') or 0"), 3);
  Run("File.Delete('notes.txt')");
  EXPECT_EQ(Number("File.Exists('notes.txt') and 1 or File.Length('notes.txt')"), -1);
  const std::string absolute = "File.WriteAllText('" + (root.Path() / "out.txt").generic_string() + "', 'x')";
  const std::vector<std::string> calls = {absolute,
                                          "File.WriteAllText('../out.txt', 'x')",
                                          "File.ReadAllText('a/../../out.txt')",
                                          "File.Exists('')",
                                          "Directory.CreateDirectory('..')",
                                          "File.Exists()",
                                          "File.Exists({})",
                                          "File.WriteAllText('one.txt')",
                                          "Node.Create('n', nil).SetActive(5, true)",
                                          "Node.Create('n', 5)",
                                          "Vector2.New(1)",
                                          "Vector2.New(1, 'two')",
                                          "Json.Decode('{')",
                                          "QelExtension.UpdateLuaBehaviour.Bind(Node.Create('n', nil), 5)",
                                          "QelExtension.OvixClickLuaBehaviour.Bind(Node.Create('n', nil), 5)"};
  for (const std::string& call : calls) {
    EXPECT_THROW(Run(call), ScriptError) << call;
  }
  EXPECT_FALSE(std::filesystem::exists(root.Path() / "out.txt"));
  EXPECT_EQ(Number("Vector2.New(3, 4):Magnitude()"), 5) << "the scripts go on";
}

// What a script does with a handle: its properties read and set, two handles of one object equal, its name when
// printed, and a member it lacks named in the error.
TEST_F(ScriptedHost, HandlesAnswerTheirMembersEqualityAndNames) {
  StartHost("");
  Node& node = Node::Create("Shown");
  host_->GetEnv()->SetGlobal("node", [&](lua_State* state) { lua::Push(state, node); });
  host_->GetEnv()->SetGlobal("same", [&](lua_State* state) { lua::Push(state, node); });
  Run("v = Vector2.New(1, 2) v.x = 3 v.y = v.y + 4 node.name = 'Renamed'");
  EXPECT_EQ(Number("v.x * 10 + v.y"), 36);
  EXPECT_EQ(Number("v:Add(Vector2.New(1, 1)):Scale(2).y"), 14);
  EXPECT_EQ(node.Name(), "Renamed");
  EXPECT_EQ(Number("(node == same and node ~= Node.Create('other', nil) and node ~= v) and 1 or 0"), 1);
  Run("print('shown', 7, node.name, nil)");
  EXPECT_NE(test::LoggedText().find("shown\t7\tRenamed\tnil"), std::string::npos) << test::LoggedText();
  const std::pair<const char*, const char*> faults[] = {
      {"v.w = 1", "the member w cannot be set"},
      {"return v.w", "has no member w"},
      {"error('plain')", "stack traceback"},
      {"error({})", "table"},
  };
  for (const auto& [call, fragment] : faults) {
    try {
      Run(call);
      ADD_FAILURE() << call << " ran";
    } catch (const ScriptError& error) {
      EXPECT_NE(std::string(error.what()).find(fragment), std::string::npos) << call << ": " << error.what();
    }
  }
  EXPECT_EQ(Number("v.x"), 3) << "the scripts go on";
}

TEST_F(ScriptedHost, ANodeThatDiedRaisesAScriptErrorWhenUsed) {
  StartHost("");
  Node& node = Node::Create("Doomed");
  host_->GetEnv()->SetGlobal("doomed", [&](lua_State* state) { lua::Push(state, node); });
  Run("doomed:SetActive(false)");
  EXPECT_FALSE(node.ActiveSelf());
  node.Destroy();
  Step();
  EXPECT_EQ(Number("doomed:IsAlive() and 1 or 0"), 0);
  try {
    Run("doomed:SetActive(true)");
    FAIL() << "a dead node was used";
  } catch (const ScriptError& error) {
    EXPECT_NE(std::string(error.what()).find("destroyed"), std::string::npos) << error.what();
  }
  EXPECT_THROW(Run("Node.Create('x', nil):NoSuchMember()"), ScriptError);
}

TEST_F(ScriptedHost, CallbacksIntoAClosedEnvironmentDoNothing) {
  QelMain& host = StartHost("clicks = 0");
  Node& button = Make("Button { objectName: 'btnGo'; text: '开始' }");
  host.GetEnv()->SetGlobal("button", [&](lua_State* state) { lua::Push(state, button); });
  Run("QelExtension.OvixClickLuaBehaviour.Bind(button, function() clicks = clicks + 1 end)");
  Tap(button);
  EXPECT_EQ(Number("clicks"), 1);
  lua::Function kept = host.GetEnv()->GetGlobalFunction("tostring");
  host.Destroy();
  Step();
  Tap(button);  // its behaviour still listens, into an environment that is gone
  kept(1);
  EXPECT_FALSE(kept);
}

TEST_F(ScriptedHost, PassesFramesAndBusEventsToTheirHooks) {
  StartHost(R"(
    function OnReceiveNetData(reader) got = reader.ModuleId * 1000 + reader.ProtocolId + reader:ReadInt32() end
    function OnReceiveKovretData(message) event = message:Get("MsgType") end
  )");
  BinaryWriter writer;
  writer.BeginFrame(20, 2);
  writer.Write(int32_t{7});
  const auto frame = writer.EndFrame();
  Bus().SendMessage(msg_type::NET_RECEIVE_DATA, {},
                    std::make_shared<const NetByteArray>(NetByteArray{{frame.begin(), frame.end()}}));
  EXPECT_EQ(Number("got"), 20'009);
  Bus().SendMessage(msg_type::CLIENT_INNERGAME_OPENCLOSE);
  Run("assert(event == 'CLIENT_INNERGAME_OPENCLOSE')");
}

}  // namespace
}  // namespace coral
