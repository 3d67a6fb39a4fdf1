/*
 * Hashes the shapes of the registered QML types into a key and points Qt's disk cache at a folder
 * named by it. Registration fills one mutex-guarded list through `NoteQmlType`;
 * `UseQmlCacheForNotedTypes` then copies that list, turns it into text and a hash, clears stale
 * entries beside the new folder and sets the environment variable. A type noted after that call is
 * not part of the key, so registration has to come first.
 */
#include "engine/qt/qml_cache.h"

#include <QCryptographicHash>
#include <QMetaEnum>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QStandardPaths>
#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <system_error>
#include <tuple>
#include <utility>

namespace coral {
namespace {

constexpr std::string_view kKeyPrefix = "types-";
// Qt's suffixes for the units of .qml, .js and .mjs files.
constexpr std::string_view kUnitSuffixes[] = {".qmlc", ".jsc", ".mjsc"};

struct Noted {
  std::mutex mutex;
  std::vector<QmlTypeShape> shapes;
};

// Being local to the function, the list is made on first use, so it is ready however early a type
// is noted.
Noted& NotedShapes() {
  // Qt keeps its registered types for the life of the process, and this their shapes.
  // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
  static Noted noted;
  return noted;
}

// A class by its members, and by its name unless it is the type itself, which templates know by its template name.
void Describe(const QMetaObject& meta, bool named, QByteArray& out) {
  if (named) out += "class " + QByteArray(meta.className()) + '\n';
  // Each loop starts at the class's own offset, since the caller walks the base classes itself and
  // inherited members would otherwise be written twice.
  for (int i = meta.classInfoOffset(); i < meta.classInfoCount(); ++i) {
    const QMetaClassInfo info = meta.classInfo(i);
    out += "info " + QByteArray(info.name()) + '=' + info.value() + '\n';
  }
  for (int i = meta.enumeratorOffset(); i < meta.enumeratorCount(); ++i) {
    const QMetaEnum enumeration = meta.enumerator(i);
    // `NodeAttached::Cover` becomes "enum Cover Open=0 Opaque=1 Dimming=2", so a renumbered key
    // changes the text as much as a renamed one.
    out += "enum " + QByteArray(enumeration.name()) + (enumeration.isFlag() ? " flag" : "") +
           (enumeration.isScoped() ? " scoped" : "");
    for (int k = 0; k < enumeration.keyCount(); ++k) {
      out += ' ' + QByteArray(enumeration.key(k)) + '=' + QByteArray::number(enumeration.value(k));
    }
    out += '\n';
  }
  // Properties go in by index, unsorted: swapping two declarations moves their indices and must
  // give another key.
  for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
    const QMetaProperty property = meta.property(i);
    out += "property " + QByteArray(property.typeName()) + ' ' + property.name();
    out += property.isReadable() ? " r" : "";
    out += property.isWritable() ? " w" : "";
    out += property.isResettable() ? " reset" : "";
    out += property.isConstant() ? " const" : "";
    out += property.isFinal() ? " final" : "";
    out += property.isRequired() ? " required" : "";
    out += property.isBindable() ? " bindable" : "";
    out += " revision " + QByteArray::number(property.revision());
    if (property.hasNotifySignal()) out += " notify " + property.notifySignal().methodSignature();
    out += '\n';
  }
  for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
    const QMetaMethod method = meta.method(i);
    out += "method " + QByteArray::number(static_cast<int>(method.methodType())) + ' ' +
           QByteArray::number(static_cast<int>(method.access())) + ' ' + method.typeName() + ' ' +
           method.methodSignature() + " revision " + QByteArray::number(method.revision()) + '\n';
  }
  // Constructors are not inherited, so there is no offset to start from.
  for (int i = meta.constructorCount() - 1; i >= 0; --i) {
    out += "constructor " + meta.constructor(i).methodSignature() + '\n';
  }
}

// `extension()` keeps the dot, as the suffixes do: "Main.qmlc" gives ".qmlc".
bool IsUnit(const std::filesystem::path& file) {
  const std::string suffix = file.extension().string();
  return std::find(std::begin(kUnitSuffixes), std::end(kUnitSuffixes), suffix) != std::end(kUnitSuffixes);
}

}  // namespace

// Repeats are not filtered: a type noted twice is written twice and alters the key.
void NoteQmlType(QmlTypeShape shape) {
  Noted& noted = NotedShapes();
  const std::lock_guard lock(noted.mutex);
  noted.shapes.push_back(std::move(shape));
}

// Returns a copy, so that the caller can hash it without holding the lock.
std::vector<QmlTypeShape> NotedQmlTypes() {
  Noted& noted = NotedShapes();
  const std::lock_guard lock(noted.mutex);
  return noted.shapes;
}

std::string QmlTypesKey(std::span<const QmlTypeShape> types, std::string_view qt_version) {
  std::vector<const QmlTypeShape*> sorted;
  sorted.reserve(types.size());
  for (const QmlTypeShape& type : types) sorted.push_back(&type);
  // Sorted by uri, then name, so that the order of registration does not reach the key.
  std::sort(sorted.begin(), sorted.end(), [](const QmlTypeShape* a, const QmlTypeShape* b) {
    return std::tie(a->uri, a->name) < std::tie(b->uri, b->name);
  });
  QByteArray text = "qt " + QByteArray(qt_version.data(), static_cast<qsizetype>(qt_version.size())) + '\n';
  for (const QmlTypeShape* type : sorted) {
    text += "type " + QByteArray::fromStdString(type->uri) + ' ' + QByteArray::fromStdString(type->name) + '\n';
    // Ends after QObject, which has no superclass. A change in a shared base thus alters the key
    // through every type derived from it.
    for (const QMetaObject* meta = type->meta; meta; meta = meta->superClass())
      Describe(*meta, meta != type->meta, text);
  }
  // Twenty hex digits name a folder briefly and leave no chance that two shapes meet.
  return QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex().left(20).toStdString();
}

// When `base` does not exist, the iterator starts at its end, nothing is removed and the path is
// still returned.
std::filesystem::path QmlCacheFolderFor(const std::filesystem::path& base, std::string_view key) {
  const std::string own = std::string(kKeyPrefix) + std::string(key);
  std::error_code error;
  // Another program of the same key may be writing here too: an entry that goes meanwhile is no fault.
  for (std::filesystem::directory_iterator entry(base, error), end; !error && entry != end; entry.increment(error)) {
    const std::filesystem::path& path = entry->path();
    const std::string name = path.filename().string();
    std::error_code ignored;
    if (entry->is_directory(ignored)) {
      // With the key "ab", "types-ab" stays, "types-cd" goes, and a folder without the prefix is
      // left alone.
      if (name.starts_with(kKeyPrefix) && name != own) std::filesystem::remove_all(path, ignored);
    } else if (entry->is_regular_file(ignored) && IsUnit(path)) {
      std::filesystem::remove(path, ignored);
    }
  }
  return base / own;
}

std::filesystem::path UseQmlCacheForNotedTypes() {
  std::filesystem::path base;
  if (const char* given = std::getenv("QML_DISK_CACHE_PATH"); given && *given) {
    base = std::filesystem::path(given).lexically_normal();
    // A trailing slash leaves an empty file name, which would hide the prefix from the next check:
    // "/tmp/qml/types-ab/" becomes "/tmp/qml/types-ab", then "/tmp/qml".
    if (base.filename().empty()) base = base.parent_path();
    // A program that a keyed program started inherits its keyed folder: the key goes inside the folder above it.
    if (base.filename().string().starts_with(kKeyPrefix)) base = base.parent_path();
  } else {
    // Qt builds this location from the organization and application names, so they must be set
    // before.
    base = QStandardPaths::writableLocation(QStandardPaths::CacheLocation).toStdString() + "/qmlcache";
  }
  const std::vector<QmlTypeShape> types = NotedQmlTypes();
  std::filesystem::path folder = QmlCacheFolderFor(base, QmlTypesKey(types, qVersion()));
  // The 1 overwrites an inherited value. No other thread may be reading the environment meanwhile.
  setenv("QML_DISK_CACHE_PATH", folder.c_str(), 1);
  return folder;
}

}  // namespace coral
