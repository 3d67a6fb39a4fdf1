#include "content/assets/asset_config.h"

#include <filesystem>
#include <stdexcept>

#include "base/log.h"
#include "base/text.h"
#include "content/assets/asset_util.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace coral {
namespace {

constexpr size_t kFileListFieldsAtLeast = 3;

// "" or "/Name", without a trailing "/".
std::string DataDir(std::string_view data_dir) {
  if (data_dir.empty()) return {};
  std::string dir(data_dir);
  if (dir.ends_with('/')) dir.pop_back();
  if (dir.starts_with('/')) dir.erase(0, 1);
  // The name comes from a table row or a file list, and must not steer writes out of the data folder.
  if (!dir.empty() && !IsSafeRelativePath(dir))
    throw std::invalid_argument(Format("the content folder \"{0}\" leads out of the data folder", data_dir));
  return dir.empty() ? dir : "/" + dir;
}

}  // namespace

void AssetConfig::SetAssetType(UpdateType type, AssetSourceType source) {
  _assetSource = source == AssetSourceType::LocalAssets ? AssetSourceType::UpdateAssetBundle : source;
  _updatePlatform = type;
}

void AssetConfig::SetPathParam(std::string_view url_origin, std::string_view data_dir, bool is_main_project) {
  const std::string dir = DataDir(data_dir);
  // The packaged list of another folder.
  _allAssets.reset();
  const Platform& platform = Platform::Get();
  persistentDataPath = platform.DataFolder().string() + dir + "/";
  url = std::string(url_origin) + GetPlatform() + "/";
  const std::string packaged = platform.PackagedFolder().string();
  streamingAssetsPath = packaged + (is_main_project ? "" : dir) + "/";
  // On the desktop the engine reads the packaged files where they lie.
  streamingAssetsPath_Vorn = streamingAssetsPath;
}

void AssetConfig::SetStreamingAssetsFolder(std::string_view folder) {
  _allAssets.reset();
  streamingAssetsPath = std::string(folder);
  if (!streamingAssetsPath.ends_with('/')) streamingAssetsPath += '/';
  streamingAssetsPath_Vorn = streamingAssetsPath;
}

std::optional<std::string> AssetConfig::GetPath(std::string_view asset, bool read_directly) const {
  if (_assetSource == AssetSourceType::LocalAssets) return std::nullopt;
  // Names come from downloaded file lists.
  if (!IsSafeRelativePath(asset)) {
    Log::Error("refused the content file name \"{0}\"", asset);
    return std::nullopt;
  }
  if (_assetSource == AssetSourceType::UpdateAssetBundle && !persistentDataPath.empty()) {
    std::string downloaded = persistentDataPath + std::string(asset);
    std::error_code error;
    if (std::filesystem::is_regular_file(downloaded, error)) return downloaded;
  }
  if (IsFileExistInStreamingAssets(asset)) return StreamingAssetsPath(read_directly) + std::string(asset);
  return std::nullopt;
}

bool AssetConfig::IsFileExistInStreamingAssets(std::string_view asset_path) const {
  if (streamingAssetsPath.empty()) return false;
  if (!_allAssets) {
    _allAssets.emplace();
    const std::string list_name(File_List_Name);
    if (const std::optional<std::string> text = AssetUtil::ReadFile(streamingAssetsPath + list_name)) {
      _allAssets->insert(list_name);
      for (const std::string& line : Split(*text, '\n')) {
        if (line.empty()) continue;
        const std::vector<std::string> fields = Split(line, '|');
        if (fields.size() >= kFileListFieldsAtLeast)
          _allAssets->insert(fields[0] + "_" + fields[1] + std::string(Bundle_PostFix));
      }
    }
  }
  return _allAssets->contains(asset_path);
}

const std::string& AssetConfig::StreamingAssetsPath(bool read_directly) const {
  return read_directly ? streamingAssetsPath_Vorn : streamingAssetsPath;
}

AssetConfig AssetConfig::Clone() const {
  AssetConfig copy;
  copy._assetSource = _assetSource;
  copy._updatePlatform = _updatePlatform;
  copy.url = url;
  copy.streamingAssetsPath = streamingAssetsPath;
  copy.persistentDataPath = persistentDataPath;
  // Without it the copy would answer engine-readable paths that lead nowhere.
  copy.streamingAssetsPath_Vorn = streamingAssetsPath_Vorn;
  return copy;
}

}  // namespace coral
