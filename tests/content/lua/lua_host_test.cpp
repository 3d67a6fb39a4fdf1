#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "base/json.h"
#include "content/assets/asset_loader.h"
#include "content/assets/context.h"
#include "content/lua/lua_bundle_loader.h"
#include "content/lua/lua_types.h"
#include "content/lua/qel_main.h"
#include "engine/game_time.h"
#include "engine/scenes.h"
#include "engine/template.h"
#include "engine/trigger.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/toggle.h"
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
int probe_calls = 0;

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
      .Static("Count", [] { ++probe_calls; })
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
  AddScript("Assets/GameRes/Hall/LuaBytes/AppHotFix.lua.bytes", "hotfix_runs = (hotfix_runs or 0) + 1 Probe.Count()");
  probe_calls = 0;
  StartHost("local maths = require 'util.maths'; doubled = maths.double(21); require 'AppHotFix'");
  EXPECT_EQ(Number("doubled"), 42);
  // Once in the loader's own environment, once here as the module.
  EXPECT_EQ(Number("hotfix_runs"), 1);
  EXPECT_EQ(probe_calls, 2);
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

// Each load of a scene reaches the three scene hooks, in their order: the old scene unloaded, the active one changed,
// the new one loaded with its mode; a host that has been destroyed hears no more loads, and one whose script defines
// no scene hook takes them without complaint.
TEST_F(ScriptedHost, PassesEachLoadOfASceneToTheSceneHooks) {
  StartHost(R"(
    heard = {}
    function OnSceneUnloaded(scene) heard[#heard + 1] = 'unloaded ' .. scene end
    function OnActiveSceneChanged(previous, next) heard[#heard + 1] = 'active ' .. previous .. '>' .. next end
    function OnSceneLoaded(scene, mode) heard[#heard + 1] = 'loaded ' .. scene .. ' ' .. mode end
    function Heard() return table.concat(heard, ', ') end
  )");
  // The hall's scene, and then the hall's scene again, as a return from a room or an inner game loads it.
  scenes::Load("MainScene");
  Run("assert(Heard() == 'active >MainScene, loaded MainScene 0', Heard())");
  Run("heard = {}");
  scenes::Load("MainScene");
  Run("assert(Heard() == 'unloaded MainScene, active MainScene>MainScene, loaded MainScene 0', Heard())");

  Run("heard = {}");
  host_->Destroy();
  scenes::Load("MainScene");
  Run("assert(#heard == 0, Heard())");
}

// Each pointer behaviour calls the function of its own name on the table it was bound to, with the table and the
// event; a plain function hears the event alone. Remove takes the node's own behaviours of that kind and leaves its
// children's; RemoveBehaviour takes the one.
TEST_F(ScriptedHost, EachPointerBehaviourHearsItsOwnEventsUntilRemoved) {
  StartHost("");
  Node& made = Make(R"(
    Item {
      width: 1920; height: 1080
      Item { objectName: "pad"; x: 100; y: 100; width: 600; height: 400
        Item { objectName: "inner"; x: 400; y: 300; width: 100; height: 50 }
      }
    })");
  Node& pad = made.Child("pad");
  host_->GetEnv()->SetGlobal("pad", [&](lua_State* state) { lua::Push(state, pad); });
  host_->GetEnv()->SetGlobal("inner", [&](lua_State* state) { lua::Push(state, made.Child("inner")); });
  Run(R"(
    heard, bound = {}, {}
    local function Hear(what) if heard[#heard] ~= what then heard[#heard + 1] = what end end
    for behaviour, hook in pairs({OvixClickLuaBehaviour = 'OnPointerClick', OvixOnBeginDragLuaBehaviour = 'OnBeginDrag',
        OvixOnDragLuaBehaviour = 'OnDrag', OvixOnEndDragLuaBehaviour = 'OnEndDrag',
        OvixPointerDownLuaBehaviour = 'PointerDown', OvixPointerEnterLuaBehaviour = 'PointEnter',
        OvixPointerExitLuaBehaviour = 'PointExit', OvixPointerUpLuaBehaviour = 'PointerUp'}) do
      local listener = {}
      listener[hook] = function(self, event)
        Hear(self == listener and event.pointerId ~= nil and hook or hook .. ' without its table')
      end
      bound[behaviour] = QelExtension[behaviour].Bind(pad, listener)
    end
    QelExtension.OvixClickLuaBehaviour.Bind(pad, function(event)
      Hear('click ' .. event.clickCount .. ' at ' .. (event.position.x == event.pressPosition.x and 'press' or 'moved'))
    end)
    QelExtension.OvixClickLuaBehaviour.Bind(inner, function() Hear('inner click') end)
    function Heard() local text = table.concat(heard, ', ') heard = {} return text end
  )");
  const auto heard = [&] {
    Run("__heard = Heard()");
    std::string text;
    host_->GetEnv()->SetGlobal("__ignored", [&](lua_State* state) {
      lua_getglobal(state, "__heard");
      text = lua_tostring(state, -1);
    });
    return text;
  };
  Tap(pad);
  EXPECT_EQ(heard(), "PointEnter, PointerDown, PointerUp, OnPointerClick, click 1 at press");
  MovePointer(Vec2(1800, 1000));
  Step();
  EXPECT_EQ(heard(), "PointExit");
  Pass(1);
  Drag(pad, {0, 150});
  const std::string dragged = heard();
  EXPECT_TRUE(dragged.starts_with("PointEnter, PointerDown, OnBeginDrag, OnDrag, PointerUp")) << dragged;
  EXPECT_TRUE(dragged.ends_with("OnEndDrag")) << dragged;
  MovePointer(Vec2(1800, 1000));
  Step();
  heard();

  Run("QelExtension.OvixClickLuaBehaviour.Remove(pad) QelExtension.OvixClickLuaBehaviour.Remove(nil)");
  Run("QelExtension.OvixPointerEnterLuaBehaviour.RemoveBehaviour(bound.OvixPointerEnterLuaBehaviour)");
  Step();
  Pass(1);
  Tap(pad);
  EXPECT_EQ(heard(), "PointerDown, PointerUp");
  Tap(made.Child("inner"));
  EXPECT_EQ(heard(), "PointerDown, PointerUp, inner click") << "the child's own click stays";
}

// A behaviour's frame hooks run once a frame, its fixed hook at each fixed step, its trigger hooks at each contact
// with the other trigger, and its destruction hook once, when its node goes; a table without them binds as well.
TEST_F(ScriptedHost, ABehavioursHooksRunAsOftenAsTheirEvents) {
  StartHost("");
  Node& mover = Node::Create("Mover");
  Node& bullet = Node::Create("Bullet");
  for (Node* node : {&mover, &bullet}) {
    Trigger& trigger = node->Add<Trigger>();
    trigger.SetSensor(node == &bullet);
    trigger.SetBox({-50, -50, 100, 100});
  }
  host_->GetEnv()->SetGlobal("mover", [&](lua_State* state) { lua::Push(state, mover); });
  Run(R"(
    updates, fixed, destroyed, enters, stays = 0, 0, 0, 0, 0
    local hooks = {}
    function hooks.Update(self) assert(self == hooks) updates = updates + 1 end
    function hooks.FixedUpdate(self) assert(self == hooks) fixed = fixed + 1 end
    function hooks.OnDestroy(self) assert(self == hooks) destroyed = destroyed + 1 end
    function hooks.OnTriggerEnter(self, other) assert(self == hooks) enters = enters + 1 met = other:GetNode().name end
    function hooks.OnTriggerStay(self, other) assert(other:GetNode().name == 'Bullet') stays = stays + 1 end
    QelExtension.UpdateLuaBehaviour.Bind(mover, hooks)
    QelExtension.DestroyLuaBehaviour.Bind(mover, hooks)
    QelExtension.ColliderLuaBehaviour.Bind(mover, hooks)
    QelExtension.UpdateLuaBehaviour.Bind(mover, {})
    QelExtension.DestroyLuaBehaviour.Bind(mover, {})
    QelExtension.ColliderLuaBehaviour.Bind(mover, {})
  )");
  for (int step = 0; step < 5; ++step) Step(game_time::kFixedStep);
  EXPECT_EQ(Number("updates"), 5);
  EXPECT_EQ(Number("fixed"), 5);
  EXPECT_EQ(Number("enters"), 1);
  EXPECT_EQ(Number("stays"), Number("fixed") - 1);
  Run("assert(met == 'Bullet')");
  EXPECT_EQ(Number("destroyed"), 0);
  // Gone at the end of the frame, as every component is.
  Run("QelExtension.UpdateLuaBehaviour.Remove(mover)");
  Step();
  EXPECT_LE(Number("updates"), 6);
  const double updated = Number("updates");
  StepFrames(2);
  EXPECT_EQ(Number("updates"), updated) << "removed";
  mover.Destroy();
  StepFrames(2);
  EXPECT_EQ(Number("destroyed"), 1);
}

// Widgets and tweens reached from a script: a toggle read and set, a widget the node lacks an error, and the tweens
// carrying their nodes to where they were asked, a killed one no further.
TEST_F(ScriptedHost, ScriptsSetTogglesAndTweenNodes) {
  StartHost("");
  Node& made = Make(R"(
    Item {
      width: 1920; height: 1080
      Toggle { objectName: "sound"; text: "音效" }
      Item { objectName: "wheel"; width: 100; height: 100 }
      Item { objectName: "held"; width: 100; height: 100 }
    })");
  host_->GetEnv()->SetGlobal("made", [&](lua_State* state) { lua::Push(state, made); });
  const float start_x = made.Child("held").LocalPosition().x;
  auto& sound = made.Child("sound").Require<ui::Toggle>();
  sound.SetIsOn(false);
  Run(R"(
    sound = made:Child('sound'):GetToggle()
    was_on = sound:IsOn()
    sound:SetIsOn(true)
    made:Child('wheel'):DORotate(90, 0.5)
    made:Child('wheel'):DOMove(30, -20, 0.5)
    made:Child('wheel'):DOFade(0.25, 0.5)
    made:Child('held'):DOMove(100, 0, 0.5)
  )");
  EXPECT_TRUE(sound.IsOn());
  EXPECT_EQ(Number("(not was_on and sound:IsOn()) and 1 or 0"), 1);
  EXPECT_THROW(Run("made:Child('wheel'):GetToggle()"), ScriptError);
  Pass(0.25);
  Run("made:Child('held'):DOKill()");
  const float held_x = made.Child("held").LocalPosition().x;
  Pass(0.5);
  Node& wheel = made.Child("wheel");
  EXPECT_EQ(wheel.LocalEuler(), Vec3(0, 0, 90)) << "turned in the screen's plane only";
  EXPECT_NEAR(wheel.LocalPosition().x, 30, 0.01);
  EXPECT_NEAR(wheel.LocalPosition().y, -20, 0.01);
  EXPECT_NEAR(wheel.Alpha(), 0.25, 0.01);
  EXPECT_GT(held_x, start_x + 1);
  EXPECT_LT(held_x, 99);
  EXPECT_EQ(made.Child("held").LocalPosition().x, held_x) << "killed halfway";
}

// A script's templates come from its own game first and the hall's resources after; one that neither has, and a text
// that no archive holds, are nothing rather than a crash.
TEST_F(ScriptedHost, ScriptsLoadTemplatesFromTheirGameOrTheHall) {
  AddScript("Assets/GameRes/Hall/LuaBytes/Main.lua.bytes", "");
  host_ = &Node::Create("LuaHost").Add<QelMain>();
  std::vector<std::string> asked;
  host_->InitWithScripts(
      [this](const std::string& path) -> std::optional<std::string> {
        const auto found = scripts_.find(path);
        return found == scripts_.end() ? std::nullopt : std::optional(found->second);
      },
      [&](const std::string& path) -> std::shared_ptr<const Template> {
        asked.push_back(path);
        return path == "UIPrefab/Own"
                   ? Template::Load((test::SourceFolder() / "assets/games/TapGame/UIPrefab/TapGame.qml").string())
                   : nullptr;
      },
      "Hall");
  Run("own = Game.LoadPrefab('UIPrefab/Own'):Instantiate(nil)");
  EXPECT_EQ(Number("own:Child('btnTap') ~= nil and 1 or 0"), 1);
  try {
    Run("Game.LoadPrefab('UIPrefab/Nowhere')");
    ADD_FAILURE() << "loaded";
  } catch (const ScriptError& error) {
    EXPECT_NE(std::string(error.what()).find("no template UIPrefab/Nowhere"), std::string::npos) << error.what();
  }
  EXPECT_EQ(asked, (std::vector<std::string>{"UIPrefab/Own", "UIPrefab/Nowhere"}));
  Context::Hall().loader = std::make_shared<AssetLoader>(Context::Hall());
  test::ExpectError("No bundle manager for UIPrefab/Missing");
  EXPECT_EQ(Number("(Context.Hall().Loader:LoadText('Lua/missing.txt') == nil and "
                   "Context.Hall().Loader:LoadPrefab('UIPrefab/Missing') == nil) and 1 or 0"),
            1);
  Context::Hall().loader.reset();
}

// What the host hands its boot script: the nodes injected as globals, a reconnection's game data whole, and a bus
// event that carries no frame left out; a host without scripts says so rather than running nothing.
TEST_F(ScriptedHost, TheHostHandsTheBootScriptItsNodesAndItsEvents) {
  AddScript("Assets/GameRes/Hall/LuaBytes/Main.lua.bytes", R"(
    injected = panel.name
    frames = 0
    function OnReceiveNetData(reader) frames = frames + 1 end
    function OnGameReconnected(data) reconnected = data end
  )");
  host_ = &Node::Create("LuaHost").Add<QelMain>();
  host_->injections.push_back({"panel", Node::Create("Panel")});
  host_->InitWithScripts(
      [this](const std::string& path) -> std::optional<std::string> {
        const auto found = scripts_.find(path);
        return found == scripts_.end() ? std::nullopt : std::optional(found->second);
      },
      {}, "Hall");
  Run("assert(injected == 'Panel')");
  host_->OnGameReconnected(
      std::string_view("seat\0"
                       "3",
                       6));
  EXPECT_EQ(Number("#reconnected"), 6);
  Run("assert(reconnected == 'seat\\0' .. '3')");
  Bus().SendMessage(msg_type::NET_RECEIVE_DATA, {}, Value("not a frame"));
  EXPECT_EQ(Number("frames"), 0);

  QelMain& bare = Node::Create("Bare").Add<QelMain>();
  EXPECT_THROW(bare.DoString("x = 1"), ScriptError);
  test::ExpectError("no loose script file Main");
  EXPECT_THROW(bare.Init(nullptr, "Hall"), ScriptError) << "no boot script to require";
}

// A host closed while its node is hidden closes at once; it hears no more frames or events either way, and booted
// again it hears each of them once.
TEST_F(ScriptedHost, AClosedHostHearsNothingMore) {
  QelMain& host = StartHost(R"(
    updates, frames = 0, 0
    function Update() updates = updates + 1 end
    function OnReceiveNetData(reader) frames = frames + 1 end
  )");
  BinaryWriter writer;
  writer.BeginFrame(20, 2);
  const auto frame = writer.EndFrame();
  const auto send = [&] {
    Bus().SendMessage(msg_type::NET_RECEIVE_DATA, {},
                      std::make_shared<const NetByteArray>(NetByteArray{{frame.begin(), frame.end()}}));
  };
  send();
  Step();
  EXPECT_EQ(Number("frames * 10 + updates"), 11);
  lua::Function update = host.GetEnv()->GetGlobalFunction("Update");
  host.GetNode().SetActive(false);
  host.Destroy();
  EXPECT_FALSE(host.IsInited()) << "hidden, it closes at once";
  EXPECT_EQ(host.GetEnv(), nullptr);
  EXPECT_FALSE(update);
  send();
  host.GetNode().SetActive(true);
  Step();

  // Booted again, it hears each frame once.
  host.InitWithScripts(
      [this](const std::string& path) -> std::optional<std::string> {
        const auto found = scripts_.find(path);
        return found == scripts_.end() ? std::nullopt : std::optional(found->second);
      },
      {}, "Hall");
  send();
  EXPECT_EQ(Number("frames"), 1);
}

// The plainer bindings answer as the host's own types do: each row is a script expression that must hold.
TEST_F(ScriptedHost, TheBindingsAnswerAsTheirTypes) {
  const test::TempFolder root;
  const Platform platform(Settings(), root.Path() / "data", root.Path() / "packaged");
  StartHost("");
  Node& made = Make(R"(Item { width: 1920; height: 1080; InputField { objectName: "name" } })");
  host_->GetEnv()->SetGlobal("made", [&](lua_State* state) { lua::Push(state, made); });
  Context::Hall().lua_client = *host_;
  Run("frame, time = Time.frameCount(), Time.time()");
  StepFrames(3);
  const char* holds[] = {
      "Vector3.New(1, 2, 3):Add(Vector3.New(10, 20, 30)).z == 33",
      "Vector3.New(1, 2, 3).x + Vector3.New(1, 2, 3).y == 3",
      "Time.frameCount() - frame == 3",
      "math.abs(Time.time() - time - 3 / 60) < 1e-4 and math.abs(Time.deltaTime() - 1 / 60) < 1e-4",
      "SysDefines.UIPREFAB == 'UIPrefab/' and SysDefines.AUDIO == 'AudioPrefab/' and SysDefines.Version == 1",
      "VornHelper.NumberFormat(1234567, 2) == '123.46万' and VornHelper.NumberFormatCurrency(1234567) == '1,234,567'",
      "VornHelper.GetStringlength('珊瑚ab') == 6",
      "Path.Combine('saves', 'slot.txt') == 'saves/slot.txt'",
      "Path.GetFileName('saves/slot.txt') == 'slot.txt' and Path.GetDirectoryName('a/saves/slot.txt') == 'a/saves'",
      "Directory.CreateDirectory('saves/slots') == nil and Directory.Exists('saves/slots')",
      "not Directory.Exists('nowhere') and not File.Exists('saves')",
      "made:Child('name'):GetInputField():GetNode() == made:Child('name')",
      "made:Child('name'):GetInputField():Enabled()",
      "Context.Hall() == Context.Hall() and Context.Hall() ~= Context.Game()",
  };
  for (const char* expression : holds) {
    EXPECT_EQ(Number(std::string("(") + expression + ") and 1 or 0"), 1) << expression;
  }
  Run("made:Child('name'):GetInputField():SetText('珊瑚') Context.Hall().LuaClient:DoString('ran = 7')");
  EXPECT_EQ(made.Child("name").Require<ui::InputField>().Text(), "珊瑚");
  EXPECT_EQ(Number("ran"), 7);
  EXPECT_TRUE(std::filesystem::is_directory(root.Path() / "data" / "saves" / "slots"));
  Context::Hall().lua_client = {};
}

}  // namespace
}  // namespace coral
