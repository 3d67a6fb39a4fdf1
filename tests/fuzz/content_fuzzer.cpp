// Whatever the content server or the data folder holds, the file list, the configuration package, the archive and its
// indexes are read into what they hold, or refused with a logged error: never a crash.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/log.h"
#include "content/assets/archive_index.h"
#include "content/assets/file_list.h"
#include "content/tables/config_package.h"
#include "engine/archive.h"
#include "platform/files.h"

namespace coral {
namespace {

enum class Input : uint8_t { FileList, Package, Archive, Outline, Count };

void CheckFileList(std::string_view text) {
  std::string error;
  const FileList strict = ParseFileList(text, true, &error);
  if (!error.empty() && !strict.nodes.empty()) std::abort();
  for (const FileNode& node : ParseFileList(text, false).nodes) {
    // Whatever is kept is a path that stays in the folder.
    if (!IsSafeRelativePath(ArchiveFileName(node))) std::abort();
  }
}

void CheckArchive(std::string_view bytes) {
  // Sealed as the packer seals, so that the walk over the resource file is reached, not only the checksum.
  const ArchivePtr archive = Archive::Open(Archive::Seal(bytes), "/fuzz");
  if (archive) (void)archive->Read("Assets/GameRes/Hall/Map/BundleToAssetsMap.txt");
}

}  // namespace
}  // namespace coral

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  coral::log::Redirect([](coral::log::Level, std::string_view) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using coral::Input;
  if (size == 0) return 0;
  const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  switch (static_cast<Input>(data[0] % static_cast<uint8_t>(Input::Count))) {
    case Input::FileList:
      coral::CheckFileList(rest);
      break;
    case Input::Package:
      (void)coral::ReadConfigPackage(rest);
      break;
    case Input::Archive:
      coral::CheckArchive(rest);
      break;
    default:
      (void)coral::ParseAssetMap(rest);
      (void)coral::ParseManifest(rest);
      break;
  }
  return 0;
}
