#include "engine/qt/qml_cache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/folders.h"

namespace coral {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A template that sets its child's level through an alias: Qt resolves the alias to the index of the child's
// property when it compiles the template, and keeps that index in the unit it caches.
constexpr const char* kTemplate = R"(import QtQuick
import Probe
Holder {
    property alias inner: child.level
    inner: 7
    Holder {
        id: child
        objectName: "child"
    }
}
)";

struct ProbeRun {
  int code = -1;
  std::string said;
  // What it wrote to its standard error: Qt's warnings, or a sanitizer's report.
  std::string warned;
};

class QmlCache : public testing::Test {
 protected:
  QmlCache() {
    std::ofstream(source_) << kTemplate;
    fs::create_directories(cache_);
  }

  // The probe's exit code and what it printed.
  ProbeRun Probe(const std::vector<std::string>& arguments) {
    std::vector<std::string> words = test::StartWords(QML_CACHE_PROBE);
    words.insert(words.end(), arguments.begin(), arguments.end());
    const fs::path program = words.front();
    words.erase(words.begin());
    const fs::path out = temp_.Path() / "out";
    const fs::path err = temp_.Path() / "err";
    test::ChildProcess probe(program, words, out, err, {{"QT_QPA_PLATFORM", "offscreen"}});
    const std::optional<int> code = probe.Wait(60s);
    return {code.value_or(-1), test::ReadWholeFile(out), test::ReadWholeFile(err)};
  }
  ProbeRun Load(const char* shape, const char* cache) {
    return Probe({shape, cache, cache_.string(), source_.string()});
  }

  std::vector<std::string> CacheEntries() const {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(cache_)) names.push_back(entry.path().filename());
    return names;
  }

  test::TempFolder temp_;
  fs::path source_ = temp_.Path() / "Template.qml";
  fs::path cache_ = temp_.Path() / "cache";
};

// The fault this keeps away: a unit compiled before the type gained a property, taken again after.
TEST_F(QmlCache, AFlatCacheKeepsAUnitCompiledAgainstTheTypeBeforeItChanged) {
  ASSERT_EQ(Load("before", "flat").code, 0);
  const ProbeRun stale = Load("after", "flat");
  EXPECT_EQ(stale.code, 1) << stale.said << stale.warned;
  // The alias's 7 lands in the property that now stands at the old index: the probe says the level is not 7, or, built
  // with the undefined-behaviour sanitizer, the sanitizer stops it as the 7 is read back as the new property's bool.
  const bool misplaced =
      stale.said.find("not 7") != std::string::npos ||
      stale.warned.find("load of value 7, which is not a valid value for type 'bool'") != std::string::npos;
  EXPECT_TRUE(misplaced) << stale.said << stale.warned;
  // The template itself is sound: compiled afresh against the new type, it sets the level.
  fs::remove_all(cache_);
  EXPECT_EQ(Load("after", "flat").code, 0);
}

TEST_F(QmlCache, AKeyedCacheCompilesAgainAfterATypeChangesAndKeepsOnlyTheFolderInUse) {
  // A unit that an older build kept in the cache's folder itself.
  std::ofstream(cache_ / "0123456789abcdef0123456789abcdef01234567.qmlc") << "stale";
  std::ofstream(cache_ / "notes.txt") << "not a unit";
  const ProbeRun first = Load("before", "keyed");
  ASSERT_EQ(first.code, 0) << first.said;
  const std::vector<std::string> before = CacheEntries();
  const ProbeRun changed = Load("after", "keyed");
  EXPECT_EQ(changed.code, 0) << changed.said;
  const std::vector<std::string> after = CacheEntries();
  ASSERT_EQ(after.size(), 2u);
  EXPECT_NE(before, after);
  const fs::path in_use = cache_ / (after[0] == "notes.txt" ? after[1] : after[0]);
  EXPECT_TRUE(in_use.filename().string().starts_with("types-")) << in_use;
  EXPECT_FALSE(fs::is_empty(in_use)) << "the unit is kept in the keyed folder";
  // A second run of the same types uses the same folder and finds its unit there.
  EXPECT_EQ(Load("after", "keyed").code, 0);
  EXPECT_EQ(CacheEntries(), after);
}

std::map<std::string, std::string> Keys(const ProbeRun& run) {
  std::map<std::string, std::string> keys;
  std::istringstream lines(run.said);
  for (std::string name, key; lines >> name >> key;) keys[name] = key;
  return keys;
}

TEST_F(QmlCache, TheKeyFollowsTheShapesOfTheTypesAndQtsVersionAlone) {
  const ProbeRun run = Probe({"keys"});
  ASSERT_EQ(run.code, 0) << run.said;
  std::map<std::string, std::string> keys = Keys(run);
  ASSERT_EQ(keys.size(), 7u) << run.said;
  EXPECT_EQ(Keys(Probe({"keys"})), keys) << "the same from one run to the next";
  EXPECT_EQ(keys["renamed"], keys["plain"]) << "a C++ name that templates do not see";
  struct Change {
    const char* shape;
    const char* from;
  };
  for (const Change& change : {Change{"property", "plain"}, Change{"signal", "plain"}, Change{"enum", "plain"},
                               Change{"enum_value", "enum"}, Change{"other_qt", "plain"}}) {
    EXPECT_NE(keys[change.shape], keys[change.from]) << change.shape;
  }
}

TEST_F(QmlCache, AProgramStartedWithAKeyedFolderKeysInsideTheFolderAboveIt) {
  // A folder of another key, which goes.
  fs::create_directories(cache_ / "types-0000");
  ASSERT_EQ(Load("before", "keyed").code, 0);
  // A program that the game starts inherits the keyed folder, and keys inside the base again, not inside that.
  const std::vector<std::string> entries = CacheEntries();
  ASSERT_EQ(entries.size(), 1u);
  const fs::path in_use = cache_ / entries[0];
  EXPECT_EQ(Probe({"before", "keyed", in_use.string(), source_.string()}).code, 0);
  EXPECT_EQ(CacheEntries(), entries);
  for (const fs::directory_entry& entry : fs::directory_iterator(in_use)) {
    EXPECT_TRUE(entry.is_regular_file()) << "a folder inside the keyed one: " << entry.path();
  }
}

}  // namespace
}  // namespace coral
