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

constexpr size_t kNameFieldsAbove = 3;
constexpr size_t kArchiveFieldsAbove = 2;

}  // namespace

// One of the two texts that the manager reads from an archive of their own, with what it says when a step fails.
struct BundleManager::IndexFile {
  std::string_view list_name;
  std::string_view not_listed;
  std::string_view no_path;
  std::string_view not_opened;
  std::string_view not_held;
};

void BundleManager::Init() {
  Clear();
  LoadABFileList();
  static constexpr IndexFile kManifestFile{AssetConfig::AssetBundleManifest_Name, "No AssetBundleManifest in file list",
                                           "No AssetBundleManifest path", "AssetBundleManifest bundle load error",
                                           "AssetBundleManifest load error"};
  if (const std::optional<std::string> text = ReadIndex(kManifestFile, kManifestAsset))
    _manifest = ParseManifest(*text);
  static constexpr IndexFile kMapFile{AssetConfig::AssetBundle_Build_List_Name,
                                      "No AssetBundle_Build_List in file list", "No AssetBundle_Build_List path",
                                      "AssetBundle_Build_List bundle load error", "AssetBundle_Build_List load error"};
  if (const std::optional<std::string> text =
          ReadIndex(kMapFile, Format(AssetConfig::AssetBundle_Build_List_Path, NameEN)))
    _assetPath_to_bundleName = ParseAssetMap(*text);
}

void BundleManager::Clear() {
  _manifest.clear();
  _assetPath_to_bundleName.clear();
  _bundleName_to_hashName.clear();
  for (auto& [hash_name, archive] : _bundleCache) lingering_[hash_name] = archive;
  _bundleCache.clear();
  std::erase_if(lingering_, [](const auto& entry) { return entry.second.expired(); });
}

void BundleManager::LoadABFileList() {
  const std::optional<std::string> path =
      _context.Config ? _context.Config->GetPath(AssetConfig::File_List_Name, false) : std::nullopt;
  if (!path) {
    Log::Error("No ab_file_list!");
    return;
  }
  const std::optional<std::string> text = AssetUtil::ReadFile(*path);
  if (!text || text->empty()) {
    Log::Error("ab_file_list read error!");
    return;
  }
  for (const std::string& line : Split(*text, '\n')) {
    if (line.empty() || Contains(line, "#")) {
      const std::vector<std::string> fields = Split(line, '#');
      if (fields.size() > kNameFieldsAbove) NameEN = std::string(Trim(fields[3]));
      continue;
    }
    const std::vector<std::string> fields = Split(line, '|');
    if (fields.size() > kArchiveFieldsAbove)
      _bundleName_to_hashName.insert_or_assign(fields[0],
                                               fields[0] + "_" + fields[1] + std::string(AssetConfig::Bundle_PostFix));
  }
}

std::optional<std::string> BundleManager::ReadIndex(const IndexFile& index, std::string_view asset_path) const {
  const std::optional<std::string> file = GetAssetBundleHashName(index.list_name);
  if (!file) {
    Log::Error(index.not_listed);
    return std::nullopt;
  }
  const std::optional<std::string> path = _context.Config->GetPath(*file, true);
  if (!path) {
    Log::Error(index.no_path);
    return std::nullopt;
  }
  ArchivePtr archive;
  try {
    archive = GetUnSecretBundle(*path);
  } catch (const std::exception& error) {
    Log::Error("{0}: {1}", index.not_opened, error.what());
    return std::nullopt;
  }
  if (!archive) {
    Log::Error(index.not_opened);
    return std::nullopt;
  }
  const auto text = std::static_pointer_cast<const TextAsset>(AssetType::Of<TextAsset>().TakeFrom(archive, asset_path));
  if (!text) {
    Log::Error(index.not_held);
    return std::nullopt;
  }
  return text->bytes;
}

std::optional<std::string> BundleManager::GetAssetBundleHashName(std::string_view bundle_name) const {
  const auto found = _bundleName_to_hashName.find(bundle_name);
  if (found == _bundleName_to_hashName.end()) return std::nullopt;
  return found->second;
}

std::optional<std::string> BundleManager::GetAssetBundleName(std::string_view asset_path) const {
  const auto found = _assetPath_to_bundleName.find(asset_path);
  if (found == _assetPath_to_bundleName.end()) return std::nullopt;
  return found->second;
}

ArchivePtr BundleManager::LoadAssetBundle(std::string_view bundle_name) {
  if (bundle_name.empty()) return nullptr;
  const std::optional<std::string> hash_name = GetAssetBundleHashName(bundle_name);
  return hash_name ? LoadAssetBundleByHashName(*hash_name) : nullptr;
}

ArchivePtr BundleManager::LoadAssetBundleByHashName(std::string_view hash_name) {
  if (const auto needs = _manifest.find(hash_name); needs != _manifest.end()) {
    for (const std::string& dependency : needs->second) OpenOne(dependency);
  }
  return OpenOne(hash_name);
}

ArchivePtr BundleManager::GetCachedAssetBundle(std::string_view bundle_name) const {
  const std::optional<std::string> hash_name = GetAssetBundleHashName(bundle_name);
  if (!hash_name) return nullptr;
  const auto found = _bundleCache.find(*hash_name);
  return found == _bundleCache.end() ? nullptr : found->second;
}

void BundleManager::UnloadAssetBundle(std::string_view bundle_name) {
  const std::optional<std::string> hash_name = GetAssetBundleHashName(bundle_name);
  if (!hash_name) return;
  const auto found = _bundleCache.find(*hash_name);
  if (found == _bundleCache.end()) return;
  lingering_[found->first] = found->second;
  _bundleCache.erase(found);
}

ArchivePtr BundleManager::OpenOne(std::string_view hash_name) {
  if (hash_name.empty()) return nullptr;
  if (const auto cached = _bundleCache.find(hash_name); cached != _bundleCache.end()) return cached->second;
  ArchivePtr archive;
  if (const auto closed = lingering_.find(hash_name); closed != lingering_.end()) archive = closed->second.lock();
  if (!archive) {
    const std::optional<std::string> path = _context.Config ? _context.Config->GetPath(hash_name, true) : std::nullopt;
    if (!path) return nullptr;
    try {
      archive = GetUnSecretBundle(*path);
    } catch (const std::exception& error) {
      Log::Error("cannot read the archive {0}: {1}", *path, error.what());
    }
    if (!archive) return nullptr;
  }
  _bundleCache.emplace(std::string(hash_name), archive);
  return archive;
}

ArchivePtr BundleManager::GetUnSecretBundle(const std::string& path) const {
  std::optional<std::string> bytes = ReadFile(path);
  if (!bytes) throw std::runtime_error(Format("cannot read {0}", path));
  const Settings& settings = Platform::Get().GetSettings();
  const size_t marker = settings.archive_marker.size();
  if (Sys().IsBundleSecret && bytes->size() < marker)
    throw std::overflow_error(Format("the archive {0} is shorter than its marker", path));
  // The file list names each archive file after its MD5, so a damaged or exchanged download shows before it is opened.
  const std::string file_name = std::filesystem::path(path).filename().string();
  const size_t hash_at = file_name.rfind('_');
  const bool named = hash_at != std::string::npos && file_name.ends_with(AssetConfig::Bundle_PostFix);
  const std::string_view hash =
      named ? std::string_view(file_name).substr(hash_at + 1,
                                                 file_name.size() - hash_at - 1 - AssetConfig::Bundle_PostFix.size())
            : std::string_view();
  if (!named || !EqualsIgnoreCase(hash, Md5Hex(*bytes))) {
    // Like an archive that cannot be opened. A damaged download goes, so that the next update fetches it again even
    // when its check there passed before the damage.
    const bool downloaded = _context.Config && !_context.Config->persistentDataPath.empty() &&
                            path.starts_with(_context.Config->persistentDataPath);
    std::error_code error;
    const bool removed = downloaded && std::filesystem::remove(path, error);
    Log::Error("55{0}: the file does not have the digest that the file list gives{1}", path,
               removed ? "; it is removed, and the next update fetches it again" : "");
    return nullptr;
  }
  if (Sys().IsBundleSecret) {
    bytes->erase(0, marker);
    for (char& byte : *bytes) byte = static_cast<char>(static_cast<uint8_t>(byte) ^ settings.archive_key);
  }
  const std::string root = "/" + (IsSafeRelativePath(NameEN) ? NameEN : std::string("content"));
  ArchivePtr archive = Archive::Open(std::move(*bytes), root);
  if (!archive) Log::Error("55{0}", path);
  return archive;
}

}  // namespace coral
