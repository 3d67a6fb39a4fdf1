/*
 * Finds, checks and opens a context's archives, and keeps them open until they are unloaded or
 * cleared. Init reads the file list, which maps archive names to hashed file names, and then two
 * texts packed in archives of their own: the manifest of dependencies and the map from asset paths
 * to archives. Loading goes from name to hashed name, opens what the manifest lists and then the
 * archive itself. Archives that leave the cache are remembered by weak pointers, so that one still
 * held by an asset is shared instead of opened twice.
 */
#include "content/assets/bundle_manager.h"

#include <filesystem>
#include <stdexcept>

#include "base/format.h"
#include "base/log.h"
#include "base/text.h"
#include "content/assets/asset.h"
#include "content/assets/asset_config.h"
#include "content/assets/asset_util.h"
#include "content/assets/context.h"
#include "framework/core/sys_defines.h"
#include "platform/digest.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace coral {
namespace {

// Both limits are compared with ">", so a line needs at least four fields for the English name and
// three for an archive.
constexpr size_t kNameFieldsAbove = 3;
constexpr size_t kArchiveFieldsAbove = 2;

}  // namespace

// One of the two texts that the manager reads from an archive of their own, with what it says when a step fails.
struct BundleManager::IndexFile {
  // The key in the file list; the other members are the log messages for the steps in the order
  // ReadIndex takes them.
  std::string_view list_name;
  std::string_view not_listed;
  std::string_view no_path;
  std::string_view not_opened;
  std::string_view not_held;
};

void BundleManager::Init() {
  Clear();
  // Has to come before both reads: they look up their archives in this list, and it supplies
  // name_en for the map's path and for the root under which archives are opened.
  LoadABFileList();
  static constexpr IndexFile kManifestFile{AssetConfig::kAssetBundleManifestName, "No AssetBundleManifest in file list",
                                           "No AssetBundleManifest path", "AssetBundleManifest bundle load error",
                                           "AssetBundleManifest load error"};
  // A failure leaves the manifest empty and Init goes on; archives then open without their
  // dependencies.
  if (const std::optional<std::string> text = ReadIndex(kManifestFile, kManifestAsset))
    manifest_ = ParseManifest(*text);
  static constexpr IndexFile kMapFile{AssetConfig::kAssetBundleBuildListName, "No AssetBundle_Build_List in file list",
                                      "No AssetBundle_Build_List path", "AssetBundle_Build_List bundle load error",
                                      "AssetBundle_Build_List load error"};
  if (const std::optional<std::string> text =
          ReadIndex(kMapFile, Format(AssetConfig::kAssetBundleBuildListPath, name_en)))
    asset_path_to_bundle_name_ = ParseAssetMap(*text);
}

void BundleManager::Clear() {
  manifest_.clear();
  asset_path_to_bundle_name_.clear();
  bundle_name_to_hash_name_.clear();
  // Has to run before the cache is emptied, which may drop the last owner of an archive.
  for (auto& [hash_name, archive] : bundle_cache_) lingering_[hash_name] = archive;
  bundle_cache_.clear();
  // Comes last, so that archives which only the cache held are already gone and their entries go
  // too.
  std::erase_if(lingering_, [](const auto& entry) { return entry.second.expired(); });
}

void BundleManager::LoadABFileList() {
  // Asks for a path for asset_util::ReadFile, not for the engine, since the list is a plain text
  // outside the archives.
  const std::optional<std::string> path =
      context_.config ? context_.config->GetPath(AssetConfig::kFileListName, false) : std::nullopt;
  if (!path) {
    log::Error("No ab_file_list!");
    return;
  }
  const std::optional<std::string> text = asset_util::ReadFile(*path);
  if (!text || text->empty()) {
    log::Error("ab_file_list read error!");
    return;
  }
  for (const std::string& line : Split(*text, '\n')) {
    // A line with "#" describes the context and names no archive: "a#b#c#Hall" sets name_en to
    // "Hall".
    if (line.empty() || Contains(line, "#")) {
      const std::vector<std::string> fields = Split(line, '#');
      if (fields.size() > kNameFieldsAbove) name_en = std::string(Trim(fields[3]));
      continue;
    }
    const std::vector<std::string> fields = Split(line, '|');
    // "ui|ab12|2048" maps "ui" to "ui_ab12.bundle". When a name is listed twice the later line
    // holds.
    if (fields.size() > kArchiveFieldsAbove)
      bundle_name_to_hash_name_.insert_or_assign(
          fields[0], fields[0] + "_" + fields[1] + std::string(AssetConfig::kBundlePostFix));
  }
}

// Opens the archive past the cache, so it is closed again once its text has been copied out.
std::optional<std::string> BundleManager::ReadIndex(const IndexFile& index, std::string_view asset_path) const {
  const std::optional<std::string> file = GetAssetBundleHashName(index.list_name);
  if (!file) {
    log::Error(index.not_listed);
    return std::nullopt;
  }
  // The config is not checked, because a name can be found only after LoadABFileList has read the
  // list through it.
  const std::optional<std::string> path = context_.config->GetPath(*file, true);
  if (!path) {
    log::Error(index.no_path);
    return std::nullopt;
  }
  ArchivePtr archive;
  // GetUnSecretBundle throws for a file that it cannot read and answers null for one that it
  // rejects, so both are handled.
  try {
    archive = GetUnSecretBundle(*path);
  } catch (const std::exception& error) {
    log::Error("{0}: {1}", index.not_opened, error.what());
    return std::nullopt;
  }
  if (!archive) {
    log::Error(index.not_opened);
    return std::nullopt;
  }
  const auto text = std::static_pointer_cast<const TextAsset>(AssetType::Of<TextAsset>().TakeFrom(archive, asset_path));
  if (!text) {
    log::Error(index.not_held);
    return std::nullopt;
  }
  return text->bytes;
}

std::optional<std::string> BundleManager::GetAssetBundleHashName(std::string_view bundle_name) const {
  const auto found = bundle_name_to_hash_name_.find(bundle_name);
  if (found == bundle_name_to_hash_name_.end()) return std::nullopt;
  return found->second;
}

std::optional<std::string> BundleManager::GetAssetBundleName(std::string_view asset_path) const {
  const auto found = asset_path_to_bundle_name_.find(asset_path);
  if (found == asset_path_to_bundle_name_.end()) return std::nullopt;
  return found->second;
}

ArchivePtr BundleManager::LoadAssetBundle(std::string_view bundle_name) {
  if (bundle_name.empty()) return nullptr;
  const std::optional<std::string> hash_name = GetAssetBundleHashName(bundle_name);
  return hash_name ? LoadAssetBundleByHashName(*hash_name) : nullptr;
}

ArchivePtr BundleManager::LoadAssetBundleByHashName(std::string_view hash_name) {
  if (const auto needs = manifest_.find(hash_name); needs != manifest_.end()) {
    // One level is enough, since the manifest lists indirect needs as well. A dependency that does
    // not open is passed over, and the archive itself is still tried.
    for (const std::string& dependency : needs->second) OpenOne(dependency);
  }
  return OpenOne(hash_name);
}

// Opens nothing: null also means that the archive is known but not in the cache.
ArchivePtr BundleManager::GetCachedAssetBundle(std::string_view bundle_name) const {
  const std::optional<std::string> hash_name = GetAssetBundleHashName(bundle_name);
  if (!hash_name) return nullptr;
  const auto found = bundle_cache_.find(*hash_name);
  return found == bundle_cache_.end() ? nullptr : found->second;
}

// Gives up only the manager's own hold. Assets in use keep the archive mounted, and its
// dependencies stay in the cache.
void BundleManager::UnloadAssetBundle(std::string_view bundle_name) {
  const std::optional<std::string> hash_name = GetAssetBundleHashName(bundle_name);
  if (!hash_name) return;
  const auto found = bundle_cache_.find(*hash_name);
  if (found == bundle_cache_.end()) return;
  // Has to come before the erase, which makes the iterator invalid.
  lingering_[found->first] = found->second;
  bundle_cache_.erase(found);
}

ArchivePtr BundleManager::OpenOne(std::string_view hash_name) {
  if (hash_name.empty()) return nullptr;
  if (const auto cached = bundle_cache_.find(hash_name); cached != bundle_cache_.end()) return cached->second;
  ArchivePtr archive;
  // lock() answers null once the last asset from that archive is gone, and the file is then read
  // afresh.
  if (const auto closed = lingering_.find(hash_name); closed != lingering_.end()) archive = closed->second.lock();
  if (!archive) {
    const std::optional<std::string> path = context_.config ? context_.config->GetPath(hash_name, true) : std::nullopt;
    if (!path) return nullptr;
    try {
      archive = GetUnSecretBundle(*path);
    } catch (const std::exception& error) {
      log::Error("cannot read the archive {0}: {1}", *path, error.what());
    }
    // A failure is not remembered, so a later call can succeed when the file has arrived in the
    // meantime.
    if (!archive) return nullptr;
  }
  bundle_cache_.emplace(std::string(hash_name), archive);
  return archive;
}

// The order matters: the digest is taken over the bytes as they lie on disk, and only then are the
// marker and the scrambling removed.
ArchivePtr BundleManager::GetUnSecretBundle(const std::string& path) const {
  std::optional<std::string> bytes = ReadFile(path);
  if (!bytes) throw std::runtime_error(Format("cannot read {0}", path));
  const Settings& settings = Platform::Get().GetSettings();
  const size_t marker = settings.archive_marker.size();
  if (Sys().is_bundle_secret && bytes->size() < marker)
    throw std::overflow_error(Format("the archive {0} is shorter than its marker", path));
  // The file list names each archive file after its MD5, so a damaged or exchanged download shows before it is opened.
  const std::string file_name = std::filesystem::path(path).filename().string();
  // The last "_" is taken because a name may hold others: "ui_main_ab12.bundle" has it at 7, and
  // 19 - 7 - 1 - 7 = 4 characters give "ab12".
  const size_t hash_at = file_name.rfind('_');
  const bool named = hash_at != std::string::npos && file_name.ends_with(AssetConfig::kBundlePostFix);
  const std::string_view hash =
      named ? std::string_view(file_name).substr(hash_at + 1,
                                                 file_name.size() - hash_at - 1 - AssetConfig::kBundlePostFix.size())
            : std::string_view();
  if (!named || !EqualsIgnoreCase(hash, Md5Hex(*bytes))) {
    // Like an archive that cannot be opened. A damaged download goes, so that the next update fetches it again even
    // when its check there passed before the damage.
    const bool downloaded = context_.config && !context_.config->persistent_data_path.empty() &&
                            path.starts_with(context_.config->persistent_data_path);
    std::error_code error;
    // Only a file below the data folder is removed; a packaged one is left alone. With the error
    // code a failed removal does not throw and merely shortens the message.
    const bool removed = downloaded && std::filesystem::remove(path, error);
    log::Error("55{0}: the file does not have the digest that the file list gives{1}", path,
               removed ? "; it is removed, and the next update fetches it again" : "");
    return nullptr;
  }
  if (Sys().is_bundle_secret) {
    // The marker goes first, as it is no part of the archive. XOR with the same key byte then
    // restores each byte that was scrambled with it.
    bytes->erase(0, marker);
    for (char& byte : *bytes) byte = static_cast<char>(static_cast<uint8_t>(byte) ^ settings.archive_key);
  }
  // The name comes from the file list, so one that is no plain relative path is replaced by
  // "content" before it becomes part of the root.
  const std::string root = "/" + (IsSafeRelativePath(name_en) ? name_en : std::string("content"));
  ArchivePtr archive = Archive::Open(std::move(*bytes), root);
  if (!archive) log::Error("55{0}", path);
  return archive;
}

}  // namespace coral
