// Where Qt keeps the templates it compiles. Qt takes a compiled template again while its source's time and Qt's own
// version are unchanged, and does not see a change in the game's C++ types that it was compiled against: a unit
// compiled before a type gained a property then resolves the template's properties by stale indices. So the cache
// lives in a folder of its own for the registered types, named by a key of their shapes.
#pragma once

#include <QtQml/qqml.h>

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace coral {

// A type as a template names it, with the meta-object that gives its shape.
struct QmlTypeShape {
  std::string uri;
  std::string name;
  const QMetaObject* meta = nullptr;
};

// Registers `T` for templates, noting its shape for the cache's key.
template <class T>
void RegisterQmlType(const char* uri, const char* name);
template <class T>
void RegisterUncreatableQmlType(const char* uri, const char* name, const char* reason);
// Notes a type that is registered otherwise (a singleton).
void NoteQmlType(QmlTypeShape shape);

// The shapes noted so far, in the order they were noted.
std::vector<QmlTypeShape> NotedQmlTypes();

// A key of these shapes and Qt's version: each type's template name and, for it and every class it derives from, the
// base classes' names, class infos, enumerations with their keys and values, properties with their types and flags, and
// methods with their signatures, in a fixed order. The same shapes give the same key in every run.
std::string QmlTypesKey(std::span<const QmlTypeShape> types, std::string_view qt_version);

// The folder for `key` inside `base`, removing the folders of other keys there and the units that an older build
// kept in `base` itself, so that the cache does not grow with each update. It creates nothing.
std::filesystem::path QmlCacheFolderFor(const std::filesystem::path& base, std::string_view key);

// Points Qt's cache at the folder of the noted types: inside the folder that QML_DISK_CACHE_PATH names, or else Qt's
// own under the user's cache, and sets the variable to it, which the programs the game starts inherit. Before the
// first QML engine is made: Qt reads the variable once a process.
std::filesystem::path UseQmlCacheForNotedTypes();

template <class T>
void RegisterQmlType(const char* uri, const char* name) {
  qmlRegisterType<T>(uri, 1, 0, name);
  NoteQmlType({uri, name, &T::staticMetaObject});
}

template <class T>
void RegisterUncreatableQmlType(const char* uri, const char* name, const char* reason) {
  qmlRegisterUncreatableType<T>(uri, 1, 0, name, reason);
  NoteQmlType({uri, name, &T::staticMetaObject});
}

}  // namespace coral
