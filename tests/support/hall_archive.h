// The hall's templates and sounds as the built-in archive, for tests and benchmarks that stand up the fishing scene on
// the bare engine. The build packs it once (tests/CMakeLists.txt, with coral-pack --archive); each process reads it
// once and opens it afresh for each caller.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/archive.h"
#include "platform/files.h"
#include "tests/support/folders.h"

namespace coral::test {

inline ArchivePtr HallArchive(std::string_view mount) {
  static const std::string kSealed = [] {
    const std::filesystem::path file = BuildFolder() / "test-content" / "hall_scene.res";
    std::optional<std::string> bytes = ReadFile(file);
    if (!bytes) throw std::runtime_error("the build has not packed " + file.string());
    return *std::move(bytes);
  }();
  ArchivePtr archive = Archive::Open(kSealed, std::string(mount));
  if (!archive) throw std::runtime_error("the hall's test archive is damaged");
  return archive;
}

}  // namespace coral::test
