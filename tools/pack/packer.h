// Packs assets/ into what the client reads: the built-in resources, the hall's archives with their file list on the
// content server, the archives of the inner games that ship with the app, and the configuration package.
#pragma once

#include <filesystem>
#include <string>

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

}  // namespace coral
