// Knows a context's archives (their files, what each needs and what each holds) and opens them on demand.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "content/assets/archive_index.h"
#include "engine/archive.h"

namespace coral {

class Context;

// An archive's name is the one in the file list; its hash name is that of its file.
class BundleManager {
 public:
  explicit BundleManager(Context& context) : context_(context) {}

  // Reads the file list, the manifest and the asset map. What is missing is logged and left empty.
  void Init();
  // Forgets everything and closes every archive. Assets that were taken from them stay usable.
  void Clear();

  std::optional<std::string> GetAssetBundleHashName(std::string_view bundle_name) const;
  std::optional<std::string> GetAssetBundleName(std::string_view asset_path) const;

  // These open the archive's dependencies first, and answer null when it cannot be opened.
  ArchivePtr LoadAssetBundle(std::string_view bundle_name);
  ArchivePtr LoadAssetBundleByHashName(std::string_view hash_name);
  // Null unless it is open.
  ArchivePtr GetCachedAssetBundle(std::string_view bundle_name) const;
  void UnloadAssetBundle(std::string_view bundle_name);

  // Null, and logged, for a file that is damaged or does not have the hash in its name. Throws when it cannot be read.
  ArchivePtr GetUnSecretBundle(const std::string& path) const;

  // From the file list's header.
  std::string name_en;

 private:
  struct IndexFile;

  void LoadABFileList();
  std::optional<std::string> ReadIndex(const IndexFile& index, std::string_view asset_path) const;
  ArchivePtr OpenOne(std::string_view hash_name);

  Context& context_;
  Manifest manifest_;
  AssetMap asset_path_to_bundle_name_;
  std::map<std::string, std::string, std::less<>> bundle_name_to_hash_name_;
  std::map<std::string, ArchivePtr, std::less<>> bundle_cache_;
  // Closed archives that assets still hold, which are taken up again in place of being mounted twice.
  std::map<std::string, std::weak_ptr<const Archive>, std::less<>> lingering_;
};

}  // namespace coral
