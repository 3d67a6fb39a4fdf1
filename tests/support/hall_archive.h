// The hall's templates and sounds as the built-in archive, as the packer would make them, for tests and benchmarks that
// stand up the fishing scene on the bare engine. The archive is sealed once and opened afresh for each caller.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "base/json.h"
#include "engine/archive.h"
#include "platform/files.h"
#include "tests/support/folders.h"
#include "tests/support/resource_file.h"
#include "tools/sound/synthesizer.h"

namespace coral::test {

inline ArchivePtr HallArchive(std::string_view mount) {
  static const std::string sealed = [] {
    std::map<std::string, std::string> files;
    const std::filesystem::path hall = SourceFolder() / "assets/hall";
    const std::filesystem::path builtin = SourceFolder() / "assets/builtin";
    const std::pair<std::filesystem::path, const char*> folders[] = {
        {hall, "Fish"},   {hall, "Bullet"},    {hall, "Web"},         {hall, "Canno"},         {hall, "CannoBase"},
        {hall, "Effect"}, {hall, "UIControl"}, {hall, "AudioPrefab"}, {builtin, "AudioPrefab"}};
    for (const auto& [root, folder] : folders) {
      for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
        if (!entry.is_regular_file()) continue;
        std::string name = std::filesystem::relative(entry.path(), root).generic_string();
        std::string bytes = ReadFile(entry.path()).value();
        // Sounds are kept as recipes and synthesised, as the build does.
        if (entry.path().extension() == ".sound") {
          name.replace(name.size() - 6, 6, ".wav");
          bytes = SynthesizeWav(ParseJson(bytes).value());
        }
        files.emplace(std::move(name), std::move(bytes));
      }
    }
    return Archive::Seal(MakeResourceFile(files));
  }();
  return Archive::Open(sealed, std::string(mount));
}

}  // namespace coral::test
