#include "engine/qt/qml_cache.h"

#include <gtest/gtest.h>

#include <QBindable>
#include <QByteArray>
#include <QObject>
#include <QProperty>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/folders.h"

// Shapes of a type that differ from `Plain` by one thing each, or by their C++ name alone.
namespace coral::qml_shapes {

class Plain : public QObject {
  Q_OBJECT
  Q_PROPERTY(int level MEMBER level)

 public:
  int level = 0;
};

class Renamed : public QObject {
  Q_OBJECT
  Q_PROPERTY(int level MEMBER level)

 public:
  int level = 0;
};

class Added : public QObject {
  Q_OBJECT
  Q_PROPERTY(int level MEMBER level)
  Q_PROPERTY(bool hidden MEMBER hidden)

 public:
  int level = 0;
  bool hidden = false;
};

class Typed : public QObject {
  Q_OBJECT
  Q_PROPERTY(qreal level MEMBER level)

 public:
  qreal level = 0;
};

class Named : public QObject {
  Q_OBJECT
  Q_PROPERTY(int depth MEMBER depth)

 public:
  int depth = 0;
};

class ReadOnly : public QObject {
  Q_OBJECT
  Q_PROPERTY(int level READ Level)

 public:
  int Level() const { return 0; }
};

class Constant : public QObject {
  Q_OBJECT
  Q_PROPERTY(int level READ Level CONSTANT)

 public:
  int Level() const { return 0; }
};

class Resettable : public QObject {
  Q_OBJECT
  Q_PROPERTY(int level MEMBER level RESET Reset)

 public:
  void Reset() { level = 0; }
  int level = 0;
};

class Final : public QObject {
  Q_OBJECT
  Q_PROPERTY(int level MEMBER level FINAL)

 public:
  int level = 0;
};

class Required : public QObject {
  Q_OBJECT
  Q_PROPERTY(int level MEMBER level REQUIRED)

 public:
  int level = 0;
};

class Bindable : public QObject {
  Q_OBJECT
  Q_PROPERTY(int level READ Level WRITE SetLevel BINDABLE BindableLevel)

 public:
  int Level() const { return level_; }
  void SetLevel(int level) { level_ = level; }
  QBindable<int> BindableLevel() { return &level_; }

 private:
  QProperty<int> level_;
};

class Revised : public QObject {
  Q_OBJECT
  Q_PROPERTY(int level MEMBER level REVISION(1, 1))

 public:
  int level = 0;
};

class Signalled : public QObject {
  Q_OBJECT
  Q_PROPERTY(int level MEMBER level)

 public:
  int level = 0;

 Q_SIGNALS:
  void LevelChanged();
};

class Notified : public QObject {
  Q_OBJECT
  Q_PROPERTY(int level MEMBER level NOTIFY LevelChanged)

 public:
  int level = 0;

 Q_SIGNALS:
  void LevelChanged();
};

class WithSlot : public QObject {
  Q_OBJECT
  Q_PROPERTY(int level MEMBER level)

 public:
  int level = 0;

 public Q_SLOTS:
  void Clear() { level = 0; }
};

class WithInvokable : public QObject {
  Q_OBJECT
  Q_PROPERTY(int level MEMBER level)

 public:
  Q_INVOKABLE void Clear() { level = 0; }
  int level = 0;
};

class WithPrivateSlot : public QObject {
  Q_OBJECT
  Q_PROPERTY(int level MEMBER level)

 public:
  int level = 0;

 private Q_SLOTS:
  void Clear() { level = 0; }
};

class WithSlotReturning : public QObject {
  Q_OBJECT
  Q_PROPERTY(int level MEMBER level)

 public:
  int level = 0;

 public Q_SLOTS:
  int Clear() { return std::exchange(level, 0); }
};

class WithRevisedSlot : public QObject {
  Q_OBJECT
  Q_PROPERTY(int level MEMBER level)

 public:
  int level = 0;

 public Q_SLOTS:
  Q_REVISION(1, 1) void Clear() { level = 0; }
};

class Informed : public QObject {
  Q_OBJECT
  Q_PROPERTY(int level MEMBER level)
  Q_CLASSINFO("DefaultProperty", "level")

 public:
  int level = 0;
};

class InformedOtherwise : public QObject {
  Q_OBJECT
  Q_PROPERTY(int level MEMBER level)
  Q_CLASSINFO("DefaultProperty", "other")

 public:
  int level = 0;
};

class InformedOfAnother : public QObject {
  Q_OBJECT
  Q_PROPERTY(int level MEMBER level)
  Q_CLASSINFO("ParentProperty", "level")

 public:
  int level = 0;
};

class Enumerated : public QObject {
  Q_OBJECT
  Q_PROPERTY(int level MEMBER level)

 public:
  enum Mode { Still, Moving };
  Q_ENUM(Mode)
  int level = 0;
};

class EnumeratedOtherwise : public QObject {
  Q_OBJECT
  Q_PROPERTY(int level MEMBER level)

 public:
  enum Pace { Still, Moving };
  Q_ENUM(Pace)
  int level = 0;
};

class FirstKeyRenamed : public QObject {
  Q_OBJECT
  Q_PROPERTY(int level MEMBER level)

 public:
  enum Mode { Halted, Moving };
  Q_ENUM(Mode)
  int level = 0;
};

class FirstKeyRevalued : public QObject {
  Q_OBJECT
  Q_PROPERTY(int level MEMBER level)

 public:
  enum Mode { Still = 2, Moving = 1 };
  Q_ENUM(Mode)
  int level = 0;
};

class KeyAdded : public QObject {
  Q_OBJECT
  Q_PROPERTY(int level MEMBER level)

 public:
  enum Mode { Still, Moving, Racing };
  Q_ENUM(Mode)
  int level = 0;
};

class Scoped : public QObject {
  Q_OBJECT
  Q_PROPERTY(int level MEMBER level)

 public:
  enum class Mode { Still, Moving };
  Q_ENUM(Mode)
  int level = 0;
};

class Unflagged : public QObject {
  Q_OBJECT
  Q_PROPERTY(int level MEMBER level)

 public:
  enum Shows { None = 0, Shown = 1 };
  Q_ENUM(Shows)
  int level = 0;
};

class Flagged : public QObject {
  Q_OBJECT
  Q_PROPERTY(int level MEMBER level)

 public:
  enum Show { None = 0, Shown = 1 };
  Q_DECLARE_FLAGS(Shows, Show)
  Q_FLAG(Shows)
  int level = 0;
};

class Constructed : public QObject {
  Q_OBJECT
  Q_PROPERTY(int level MEMBER level)

 public:
  Q_INVOKABLE Constructed() = default;
  int level = 0;
};

class ConstructedTwice : public QObject {
  Q_OBJECT
  Q_PROPERTY(int level MEMBER level)

 public:
  Q_INVOKABLE ConstructedTwice() = default;
  Q_INVOKABLE explicit ConstructedTwice(int start) : level(start) {}
  int level = 0;
};

class ConstructedOnce : public QObject {
  Q_OBJECT
  Q_PROPERTY(int level MEMBER level)

 public:
  Q_INVOKABLE explicit ConstructedOnce(int start) : level(start) {}
  int level = 0;
};

// Two bases alike but for their names, and the same type on each.
class Base : public QObject {
  Q_OBJECT
};

class OtherBase : public QObject {
  Q_OBJECT
};

class OnBase : public Base {
  Q_OBJECT
  Q_PROPERTY(int level MEMBER level)

 public:
  int level = 0;
};

class OnOtherBase : public OtherBase {
  Q_OBJECT
  Q_PROPERTY(int level MEMBER level)

 public:
  int level = 0;
};

}  // namespace coral::qml_shapes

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

std::string KeyOf(const QMetaObject& meta, std::string_view qt = "6.4.2") {
  const QmlTypeShape shapes[] = {{"Probe", "Holder", &meta}};
  return QmlTypesKey(shapes, qt);
}

// The key parts every change of a type's shape that a compiled template may lean on, and of Qt's version; a C++ name
// that templates do not see leaves it as it was, as does the order in which the types were noted.
TEST(QmlCacheKey, FollowsTheShapesOfTheTypesAndQtsVersionAlone) {
  using namespace qml_shapes;
  const std::string plain = KeyOf(Plain::staticMetaObject);
  EXPECT_EQ(plain.size(), 20u);
  EXPECT_EQ(KeyOf(Renamed::staticMetaObject), plain) << "a C++ name that templates do not see";
  struct Change {
    const char* what;
    const QMetaObject& shape;
    const QMetaObject& from;
  };
  const Change changes[] = {
      {"a property added", Added::staticMetaObject, Plain::staticMetaObject},
      {"a property's type", Typed::staticMetaObject, Plain::staticMetaObject},
      {"a property's name", Named::staticMetaObject, Plain::staticMetaObject},
      {"a property no longer written", ReadOnly::staticMetaObject, Plain::staticMetaObject},
      {"a property constant", Constant::staticMetaObject, ReadOnly::staticMetaObject},
      {"a property reset", Resettable::staticMetaObject, Plain::staticMetaObject},
      {"a property final", Final::staticMetaObject, Plain::staticMetaObject},
      {"a property required", Required::staticMetaObject, Plain::staticMetaObject},
      {"a property bindable", Bindable::staticMetaObject, Plain::staticMetaObject},
      {"a property's revision", Revised::staticMetaObject, Plain::staticMetaObject},
      {"a property's notifying signal", Notified::staticMetaObject, Signalled::staticMetaObject},
      {"a signal", Signalled::staticMetaObject, Plain::staticMetaObject},
      {"a slot", WithSlot::staticMetaObject, Plain::staticMetaObject},
      {"a method invokable rather than a slot", WithInvokable::staticMetaObject, WithSlot::staticMetaObject},
      {"a slot's access", WithPrivateSlot::staticMetaObject, WithSlot::staticMetaObject},
      {"a slot's return type", WithSlotReturning::staticMetaObject, WithSlot::staticMetaObject},
      {"a slot's revision", WithRevisedSlot::staticMetaObject, WithSlot::staticMetaObject},
      {"a class info", Informed::staticMetaObject, Plain::staticMetaObject},
      {"a class info's value", InformedOtherwise::staticMetaObject, Informed::staticMetaObject},
      {"a class info's name", InformedOfAnother::staticMetaObject, Informed::staticMetaObject},
      {"an enumeration", Enumerated::staticMetaObject, Plain::staticMetaObject},
      {"an enumeration's name", EnumeratedOtherwise::staticMetaObject, Enumerated::staticMetaObject},
      {"an enumeration's first key", FirstKeyRenamed::staticMetaObject, Enumerated::staticMetaObject},
      {"an enumeration's first value", FirstKeyRevalued::staticMetaObject, Enumerated::staticMetaObject},
      {"an enumeration's key added", KeyAdded::staticMetaObject, Enumerated::staticMetaObject},
      {"an enumeration scoped", Scoped::staticMetaObject, Enumerated::staticMetaObject},
      {"an enumeration of flags", Flagged::staticMetaObject, Unflagged::staticMetaObject},
      {"a constructor", Constructed::staticMetaObject, Plain::staticMetaObject},
      {"a constructor more", ConstructedTwice::staticMetaObject, ConstructedOnce::staticMetaObject},
      {"a base's name", OnOtherBase::staticMetaObject, OnBase::staticMetaObject},
  };
  for (const Change& change : changes) EXPECT_NE(KeyOf(change.shape), KeyOf(change.from)) << change.what;
  EXPECT_NE(KeyOf(Plain::staticMetaObject, "6.4.3"), plain) << "Qt's version";
  // The same shapes give the same key whatever else the process holds, as in another run: every part of the text is
  // the members' own, none where some piece of memory happens to lie.
  const std::string rich = KeyOf(ConstructedTwice::staticMetaObject);
  const std::string notified = KeyOf(Notified::staticMetaObject);
  const std::string informed = KeyOf(Informed::staticMetaObject);
  const std::string flagged = KeyOf(Flagged::staticMetaObject);
  std::vector<QByteArray> held;
  for (int size = 1; size < 600; ++size) held.emplace_back(size, 'x');
  EXPECT_EQ(KeyOf(ConstructedTwice::staticMetaObject), rich);
  EXPECT_EQ(KeyOf(Notified::staticMetaObject), notified);
  EXPECT_EQ(KeyOf(Informed::staticMetaObject), informed);
  EXPECT_EQ(KeyOf(Flagged::staticMetaObject), flagged);

  const QmlTypeShape holder{"Probe", "Holder", &Plain::staticMetaObject};
  const QmlTypeShape keeper{"Probe", "Keeper", &Added::staticMetaObject};
  const QmlTypeShape elsewhere{"Other", "Holder", &Added::staticMetaObject};
  const auto key = [](std::vector<QmlTypeShape> types) { return QmlTypesKey(types, "6.4.2"); };
  EXPECT_EQ(key({holder, keeper}), key({keeper, holder})) << "the order in which they were noted";
  EXPECT_EQ(key({holder, keeper, elsewhere}), key({elsewhere, keeper, holder}));
  EXPECT_NE(key({holder, keeper}), key({holder})) << "a type more";
  EXPECT_NE(key({{"Probe", "Keeper", &Plain::staticMetaObject}}), plain) << "a type's template name";
  EXPECT_NE(key({{"Other", "Holder", &Plain::staticMetaObject}}), plain) << "a type's module";
  EXPECT_NE(key({{"Probe", "Holder", &Plain::staticMetaObject}, {"Probe", "Keeper", &Plain::staticMetaObject}}),
            key({{"Probe", "Holder", &Plain::staticMetaObject}, {"Probe", "Keeper", &Added::staticMetaObject}}))
      << "the shape of the type that sorts last";
}

// The folder of a key keeps only itself among the keyed folders, and takes away the units that an older build kept
// in the folder above; what else lies there stays.
TEST(QmlCacheKey, AKeysFolderTakesAwayOtherKeysFoldersAndLooseUnitsAlone) {
  test::TempFolder temp;
  const fs::path& base = temp.Path();
  for (const char* folder : {"types-aaaa", "types-bbbb", "fonts"}) {
    fs::create_directories(base / folder);
    std::ofstream(base / folder / "unit.qmlc") << "unit";
  }
  for (const char* file : {"Screen.qmlc", "code.jsc", "module.mjsc", "notes.txt", "Screen.qml", "types-cccc"}) {
    std::ofstream(base / file) << "file";
  }
  EXPECT_EQ(QmlCacheFolderFor(base, "bbbb"), base / "types-bbbb");
  std::vector<std::string> left;
  for (const fs::directory_entry& entry : fs::directory_iterator(base)) left.push_back(entry.path().filename());
  std::ranges::sort(left);
  EXPECT_EQ(left, (std::vector<std::string>{"Screen.qml", "fonts", "notes.txt", "types-bbbb", "types-cccc"}));
  EXPECT_TRUE(fs::exists(base / "types-bbbb" / "unit.qmlc")) << "the folder in use keeps its units";
  EXPECT_TRUE(fs::exists(base / "fonts" / "unit.qmlc")) << "a folder of no key is not the cache's";
  // A folder that is not there yet is named, not made.
  EXPECT_EQ(QmlCacheFolderFor(base, "dddd"), base / "types-dddd");
  EXPECT_FALSE(fs::exists(base / "types-dddd"));
  EXPECT_FALSE(fs::exists(base / "types-bbbb")) << "the key in use now is another";
  EXPECT_EQ(QmlCacheFolderFor(base / "missing", "dddd"), base / "missing" / "types-dddd");
}

// Sets a variable of the process for the test's time, and puts it back as it was.
class EnvironmentVariable {
 public:
  EnvironmentVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* was = std::getenv(name)) was_ = was;
    Set(value);
  }
  ~EnvironmentVariable() { Set(was_); }
  EnvironmentVariable(const EnvironmentVariable&) = delete;
  EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

 private:
  void Set(const std::optional<std::string>& value) {
    if (value) {
      setenv(name_, value->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  const char* name_;
  std::optional<std::string> was_;
};

// The cache lies in the keyed folder inside the one that the environment names, however it is written, and the
// variable then names the keyed folder; a program started with that keys inside the same folder again.
TEST(QmlCacheKey, TheKeyedFolderLiesInsideTheFolderThatTheEnvironmentNamesOrElseQtsCache) {
  test::TempFolder temp;
  const fs::path base = temp.Path() / "cache";
  const std::string key = QmlTypesKey(NotedQmlTypes(), qVersion());
  const fs::path keyed = base / ("types-" + key);
  const std::vector<std::string> written = {base.string(), base.string() + "/", (base / "." / "").string(),
                                            keyed.string(), keyed.string() + "/"};
  for (const std::string& given : written) {
    const EnvironmentVariable variable("QML_DISK_CACHE_PATH", given);
    EXPECT_EQ(UseQmlCacheForNotedTypes(), keyed) << given;
    EXPECT_STREQ(std::getenv("QML_DISK_CACHE_PATH"), keyed.c_str()) << given;
  }
  // Without one, or with an empty one, under the user's cache.
  const fs::path home = temp.Path() / "home";
  const EnvironmentVariable cache_home("XDG_CACHE_HOME", home.string());
  for (const std::optional<std::string>& given : {std::optional<std::string>(), std::optional<std::string>("")}) {
    const EnvironmentVariable variable("QML_DISK_CACHE_PATH", given);
    const fs::path folder = UseQmlCacheForNotedTypes();
    EXPECT_EQ(folder.filename(), "types-" + key);
    EXPECT_EQ(folder.parent_path().filename(), "qmlcache");
    EXPECT_TRUE(folder.string().starts_with(home.string())) << folder;
    EXPECT_STREQ(std::getenv("QML_DISK_CACHE_PATH"), folder.c_str());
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

#include "qml_cache_test.moc"
