#include "tools/path_export/path_exporter.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "base/json.h"
#include "content/tables/table_set.h"
#include "platform/files.h"
#include "room/model/path_catalog.h"
#include "tests/support/folders.h"

namespace coral {
namespace {

using test::TempFolder;

// Two paths: "Across" starts at its parent's offset plus its own; "Loop" has no way points of its own but is closed.
constexpr char kTree[] = R"({"name": "Paths", "position": [10, 0, 0], "children": [
  {"name": "Across", "position": [-110.5, 0, 0], "waypoints": [[12.9, -12.9, 0], [200, 50, 0]]},
  {"name": "Group", "children": [
    {"name": "Loop", "position": [0, 100, 0], "waypoints": [[100, 100, 0]], "closed": true}
  ]}
]})";

std::string Read(const std::filesystem::path& file) { return ReadFile(file).value_or("<missing>"); }

PathExporter ExporterOf(std::string_view tree, const std::filesystem::path& folder) {
  return PathExporter(ParsePathTree(tree), folder);
}

// A Lua state that has run one chunk, which must return a table.
class LuaChunk {
 public:
  explicit LuaChunk(const std::string& code) : state_(luaL_newstate(), lua_close) {
    luaL_openlibs(L());
    if (luaL_loadbuffer(L(), code.data(), code.size(), "chunk") != LUA_OK || lua_pcall(L(), 0, 1, 0) != LUA_OK) {
      throw std::runtime_error(lua_tostring(L(), -1));
    }
    if (!lua_istable(L(), -1)) throw std::runtime_error("the chunk returns no table");
  }

  lua_State* L() const { return state_.get(); }

  // The field of the entry under `key` in the returned table, as Lua turns it into text.
  template <class Key>
  std::string Field(Key key, const char* field) const {
    if constexpr (std::is_integral_v<Key>) {
      lua_geti(L(), -1, key);
    } else {
      lua_getfield(L(), -1, key);
    }
    if (!lua_istable(L(), -1)) {
      lua_pop(L(), 1);
      return "<no entry>";
    }
    lua_getfield(L(), -1, field);
    std::string text = lua_isnil(L(), -1) ? "<nil>" : luaL_tolstring(L(), -1, nullptr);
    lua_settop(L(), -1 - (lua_isnil(L(), -1) ? 2 : 3));
    return text;
  }

  int64_t Count() const {
    lua_len(L(), -1);
    const auto count = lua_tointeger(L(), -1);
    lua_pop(L(), 1);
    return count;
  }

  bool HasGlobal(const char* name) const {
    const bool has = lua_getglobal(L(), name) != LUA_TNIL;
    lua_pop(L(), 1);
    return has;
  }

 private:
  std::unique_ptr<lua_State, void (*)(lua_State*)> state_;
};

TEST(PathExporter, CollectsEveryPathDepthFirstWithItsStartInFront) {
  const TempFolder out;
  ExporterOf(kTree, out.Path()).ExportToJson();

  EXPECT_EQ(Read(out.Path() / "PathName.json"), R"([{"Id":1,"name":"Across"},{"Id":2,"name":"Loop"}])"
                                                "\n");
  const Value way_points = ParseJson(Read(out.Path() / "PathWayPoints.json")).value();
  ASSERT_EQ(way_points.AsList().size(), 2U);
  // Positions add up from the root, and every coordinate is cut towards zero.
  EXPECT_EQ(way_points.At(0)["key"].AsString(), "Across");
  EXPECT_EQ(way_points.At(0)["points"].AsString(), "[[-100,0,0],[12,-12,0],[200,50,0]]");
  // A closed path comes back to its start, and its length counts the way back.
  EXPECT_EQ(way_points.At(1)["Id"].AsInt(), 2);
  EXPECT_EQ(way_points.At(1)["points"].AsString(), "[[10,100,0],[100,100,0],[10,100,0]]");
  EXPECT_NEAR(way_points.At(1)["length"].AsDouble(), 2 * 90.0, 0.05);
}

TEST(PathExporter, MeasuresAlongTheFishCurve) {
  const std::vector<Vec3> straight = {Vec3(0), Vec3(100, 0, 0)};
  EXPECT_NEAR(CalculatePathLength(straight), 100.0f, 0.01f);

  // The curve bows out past the corner, so it is longer than the two straight stretches.
  const std::vector<Vec3> corner = {Vec3(0), Vec3(300, 0, 0), Vec3(300, 400, 0)};
  EXPECT_GT(CalculatePathLength(corner), 700.0f);
  const std::vector<Vec3> closed = {Vec3(0), Vec3(300, 0, 0), Vec3(300, 400, 0), Vec3(0)};
  EXPECT_GT(CalculatePathLength(closed), CalculatePathLength(corner) + 500.0f);

  EXPECT_THROW(CalculatePathLength(std::vector<Vec3>{Vec3(1)}), std::invalid_argument);
}

TEST(PathExporter, TheJsonLoadsAsTheClientsPathTables) {
  const TempFolder out;
  ExporterOf(kTree, out.Path()).ExportToJson();

  TableSet tables;
  tables.LoadJson("PathName", Read(out.Path() / "PathName.json"));
  tables.LoadJson("PathWayPoints", Read(out.Path() / "PathWayPoints.json"));
  PathCatalog catalog;
  const PathCatalog::Path* loop = catalog.Find(2, tables);
  ASSERT_NE(loop, nullptr);
  EXPECT_EQ(loop->name, "Loop");
  EXPECT_EQ(loop->way_points,
            (std::vector<FishPosition>{{.x = 10, .y = 100}, {.x = 100, .y = 100}, {.x = 10, .y = 100}}));
  EXPECT_NEAR(tables.Get<TPathWayPoints>().GetRow(2)->length, 180.0, 0.05);
}

// The game's own tables are made by the exporter from the path tree in the assets.
TEST(PathExporter, OurPathTablesAreTheExportOfOurPathTree) {
  const TempFolder out;
  PathExporter(ParsePathTree(Read(test::SourceFolder() / "assets/paths/fish_paths.json")), out.Path()).ExportToJson();
  for (const char* table : {"PathName.json", "PathWayPoints.json"}) {
    EXPECT_EQ(Read(out.Path() / table), Read(test::SourceFolder() / "assets/tables" / table)) << table;
  }
}

TEST(PathExporter, TheLuaLoadsInLuaWhateverTheNames) {
  // Quotes, backslashes, line breaks and long brackets stay in the strings; none of them ends one early.
  const std::vector<std::string> names = {"Plain",          R"(a"}os.exit(1)--)",
                                          R"(back\slash\)", "two\nlines",
                                          "]]=]",           "\"..(function() injected = true end)()..\"",
                                          "鱼群_01",        "tab\t9"};
  ValueList children;
  for (size_t i = 0; i < names.size(); ++i) {
    children.push_back(ValueMap{{"name", names[i]},
                                {"position", ValueList{static_cast<int>(i), 0, 0}},
                                {"waypoints", ValueList{ValueList{100, 50, 0}}}});
  }
  const Value tree = ValueMap{{"name", "Paths"}, {"children", children}};
  const TempFolder out;
  ExporterOf(ToJson(tree), out.Path()).ExportToLua();
  ExporterOf(ToJson(tree), out.Path()).ExportToJson();
  const Value json = ParseJson(Read(out.Path() / "PathWayPoints.json")).value();

  const LuaChunk path_names(Read(out.Path() / "PathName.lua"));
  const LuaChunk way_points(Read(out.Path() / "PathWayPoints.lua"));
  EXPECT_EQ(path_names.Count(), static_cast<int64_t>(names.size()));
  for (size_t i = 0; i < names.size(); ++i) {
    const auto id = static_cast<int>(i + 1);
    EXPECT_EQ(path_names.Field(id, "Id"), std::to_string(id));
    EXPECT_EQ(path_names.Field(id, "name"), names[i]);
    EXPECT_EQ(way_points.Field(names[i].c_str(), "points"), json.At(i)["points"].AsString()) << names[i];
    EXPECT_EQ(std::stod(way_points.Field(names[i].c_str(), "length")), json.At(i)["length"].AsDouble()) << names[i];
  }
  EXPECT_FALSE(path_names.HasGlobal("injected"));
  EXPECT_FALSE(way_points.HasGlobal("injected"));
}

TEST(PathExporter, ExportingAgainGivesTheSameBytes) {
  const TempFolder out;
  const PathExporter exporter = ExporterOf(kTree, out.Path());
  for (const char* extension : {".json", ".lua"}) {
    const auto run = [&] { extension == std::string(".json") ? exporter.ExportToJson() : exporter.ExportToLua(); };
    run();
    const std::string names = Read(out.Path() / (std::string("PathName") + extension));
    const std::string way_points = Read(out.Path() / (std::string("PathWayPoints") + extension));
    run();
    EXPECT_EQ(Read(out.Path() / (std::string("PathName") + extension)), names);
    EXPECT_EQ(Read(out.Path() / (std::string("PathWayPoints") + extension)), way_points);
  }
}

TEST(PathExporter, AFailedExportLeavesTheOldFiles) {
  const TempFolder out;
  WriteFileAtomically(out.Path() / "PathName.json", "old names\n");
  WriteFileAtomically(out.Path() / "PathWayPoints.json", "old points\n");

  // A path that is only its start cannot be measured: nothing is written.
  EXPECT_THROW(
      ExporterOf(R"({"name": "Paths", "children": [{"name": "Stub", "waypoints": []}]})", out.Path()).ExportToJson(),
      std::runtime_error);
  EXPECT_EQ(Read(out.Path() / "PathName.json"), "old names\n");
  EXPECT_EQ(Read(out.Path() / "PathWayPoints.json"), "old points\n");

  // The second file cannot be replaced: the first one is put back.
  std::filesystem::remove(out.Path() / "PathWayPoints.json");
  std::filesystem::create_directories(out.Path() / "PathWayPoints.json" / "in the way");
  EXPECT_ANY_THROW(ExporterOf(kTree, out.Path()).ExportToJson());
  EXPECT_EQ(Read(out.Path() / "PathName.json"), "old names\n");

  // With no old file to put back, none is left behind.
  std::filesystem::create_directories(out.Path() / "PathWayPoints.lua" / "in the way");
  EXPECT_ANY_THROW(ExporterOf(kTree, out.Path()).ExportToLua());
  EXPECT_FALSE(std::filesystem::exists(out.Path() / "PathName.lua"));
}

TEST(PathExporter, BadTreesAreRefusedNamingTheNode) {
  const struct {
    const char* tree;
    const char* said;
  } cases[] = {
      {R"([1, 2])", "no name"},
      {R"({"name": "Paths", "children": [{"name": "Bent", "waypoints": [[1, 2]]}]})", "Bent"},
      {R"({"name": "Paths", "children": [{"name": "Odd", "position": "here"}]})", "Odd"},
      {R"({"name": "Paths", "children": {"name": "Lone"}})", "children"},
      {R"({"name": "Paths")", "not JSON"},
  };
  for (const auto& bad : cases) {
    try {
      ParsePathTree(bad.tree);
      ADD_FAILURE() << bad.tree << " was taken";
    } catch (const std::exception& error) {
      EXPECT_NE(std::string(error.what()).find(bad.said), std::string::npos) << error.what();
    }
  }
}

// The converter is found in the output folder and started by its path, with no shell in between.
TEST(PathExporter, TheSpreadsheetExportStartsTheConverterAfterTheJson) {
  const TempFolder folder;
  const std::filesystem::path out = folder.Path() / "with 'quotes' and $(spaces)";
  const PathExporter exporter = ExporterOf(kTree, out);

  try {
    exporter.ExportToExcel();
    ADD_FAILURE() << "a missing converter was started";
  } catch (const std::exception& error) {
    EXPECT_NE(std::string(error.what()).find("cannot start"), std::string::npos) << error.what();
  }
  EXPECT_NE(Read(out / "PathName.json"), "<missing>");
  EXPECT_NE(Read(out / "PathWayPoints.json"), "<missing>");

  const std::filesystem::path converter = out / PathExporter::kConverterName;
  // It copies the names table beside itself, which proves that the JSON was there before it started.
  WriteFileAtomically(converter,
                      "#!/bin/sh\ncp \"$(dirname \"$0\")/PathName.json\" \"$0.part\" && mv \"$0.part\" \"$0.ran\"\n");
  std::filesystem::permissions(converter, std::filesystem::perms::owner_all);
  exporter.ExportToExcel();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!std::filesystem::exists(converter.string() + ".ran") && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(Read(converter.string() + ".ran"), Read(out / "PathName.json"));
  // The converter is not waited for; collect it here so that the test leaves nothing behind.
  while (waitpid(-1, nullptr, WNOHANG) > 0) {
  }
}

// The program, as a developer runs it.
int RunExporter(std::vector<std::string> words) {
  const std::vector<std::string> start = test::StartWords(test::BuildFolder() / "bin/coral-path-export");
  words.insert(words.begin(), start.begin(), start.end());
  const std::string program = words.front();
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int error = posix_spawn(&child, program.c_str(), &quiet, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (error != 0) throw std::runtime_error("cannot start " + program);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(PathExporter, TheProgramSaysWhatWentWrongInItsExitCode) {
  const TempFolder out;
  WriteFileAtomically(out.Path() / "tree.json", kTree);
  const std::string tree = (out.Path() / "tree.json").string();
  const std::string folder = out.Path().string();
  EXPECT_EQ(RunExporter({"--help"}), 0);
  EXPECT_EQ(RunExporter({"yaml", "--tree", tree, "--out", folder}), 2);
  EXPECT_EQ(RunExporter({"json", "--tree", tree, "--frobnicate", "1"}), 2);
  EXPECT_EQ(RunExporter({"json", "--tree", folder + "/missing.json", "--out", folder}), 1);
  EXPECT_FALSE(std::filesystem::exists(out.Path() / "PathName.json"));
  EXPECT_EQ(RunExporter({"lua", "--tree", tree, "--out", folder}), 0);
  EXPECT_TRUE(std::filesystem::exists(out.Path() / "PathWayPoints.lua"));
  // The JSON is written, and the converter's failed start is the exit code.
  EXPECT_EQ(RunExporter({"excel", "--tree", tree, "--out", folder}), 1);
  EXPECT_TRUE(std::filesystem::exists(out.Path() / "PathWayPoints.json"));
}

}  // namespace
}  // namespace coral
