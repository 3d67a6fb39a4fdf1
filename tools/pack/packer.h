// Packs assets/ into what the client reads: the built-in resources, the hall's archives with their file list on the
// content server, the archives of the inner games that ship with the app, and the configuration package.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/settings.h"

namespace coral {

struct PackOptions {
  // The source tree: builtin/, kit/, hall/, games/<NameEN>/, common/ and tables/.
  std::filesystem::path assets;
  // Receives content/ (the content server's document root) and packaged/ (what ships with the app: builtin.res and
  // the inner games' folders).
  std::filesystem::path out;
  // The resource compiler.
  std::string rcc;
  // The archive key and marker and the script key.
  Settings settings;
};

// The same sources and settings always give the same bytes. Files of an earlier run that the new one does not write
// are removed, so that the tree holds exactly what the lists name. Throws, naming the fault, when a source cannot be
// read or packed.
void Pack(const PackOptions& options);

// One sealed archive of some folders of the asset sources, for the tests and benchmarks that mount a part of the hall
// on the bare engine without the update: each file under its path below the folder's first level ("hall/Fish/a.qml"
// as "Fish/a.qml"), and sound recipes made into their sounds as in the content.
struct FolderArchiveOptions {
  std::filesystem::path assets;
  // Below `assets`, such as "hall/Fish"; two folders may give the same names ("hall/AudioPrefab" and
  // "builtin/AudioPrefab"), and the first one's file is kept.
  std::vector<std::string> folders;
  // The archive's file, written only when its bytes change.
  std::filesystem::path out;
  std::string rcc;
};

void PackFolders(const FolderArchiveOptions& options);

// The same folders copied as loose files below `out` (a folder here), under their paths below the assets, with the
// outline beside each picture that the sprite layers draw, as the archives carry it: for the benchmarks that read
// the pictures as files. Files of an earlier run that this one does not write are removed.
void CopyFolders(const FolderArchiveOptions& options);

}  // namespace coral
