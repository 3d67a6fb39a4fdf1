/*
 * Works out where a context's files lie and answers, for a file name, the path to read.
 * SetAssetType and SetPathParam come first, since until then the source is LocalAssets and GetPath
 * finds nothing. GetPath prefers a downloaded file and falls back on the packaged ones, which it
 * knows from the packaged file list and not from the disk. That list is read at the first question
 * and forgotten whenever the packaged folder is set again.
 */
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

// Name, hash and one more field, which must be present though it is not read here.
constexpr size_t kFileListFieldsAtLeast = 3;

// "" or "/Name", without a trailing "/".
std::string DataDir(std::string_view data_dir) {
  if (data_dir.empty()) return {};
  std::string dir(data_dir);
  if (dir.ends_with('/')) dir.pop_back();
  // Both slashes go before the check, so "/Name/" and "Name" alike end as "/Name", and a lone "/"
  // ends as "".
  if (dir.starts_with('/')) dir.erase(0, 1);
  // The name comes from a table row or a file list, and must not steer writes out of the data folder.
  if (!dir.empty() && !IsSafeRelativePath(dir))
    throw std::invalid_argument(Format("the content folder \"{0}\" leads out of the data folder", data_dir));
  return dir.empty() ? dir : "/" + dir;
}

}  // namespace

void AssetConfig::SetAssetType(UpdateType type, AssetSourceType source) {
  asset_source_ = source == AssetSourceType::LocalAssets ? AssetSourceType::UpdateAssetBundle : source;
  update_platform_ = type;
}

void AssetConfig::SetPathParam(std::string_view url_origin, std::string_view data_dir, bool is_main_project) {
  // Comes before any change, so that a refused folder throws and leaves the paths as they were.
  const std::string dir = DataDir(data_dir);
  // The packaged list of another folder.
  all_assets_.reset();
  const Platform& platform = Platform::Get();
  persistent_data_path = platform.DataFolder().string() + dir + "/";
  // Nothing is put between the two, so the origin has to bring its own trailing "/".
  url = std::string(url_origin) + GetPlatform() + "/";
  const std::string packaged = platform.PackagedFolder().string();
  streaming_assets_path = packaged + (is_main_project ? "" : dir) + "/";
  // On the desktop the engine reads the packaged files where they lie.
  streaming_assets_path_vorn_ = streaming_assets_path;
}

// The data folder stays as it was, so with UpdateAssetBundle a downloaded file still goes before
// one from this folder.
void AssetConfig::SetStreamingAssetsFolder(std::string_view folder) {
  all_assets_.reset();
  streaming_assets_path = std::string(folder);
  if (!streaming_assets_path.ends_with('/')) streaming_assets_path += '/';
  streaming_assets_path_vorn_ = streaming_assets_path;
}

std::optional<std::string> AssetConfig::GetPath(std::string_view asset, bool read_directly) const {
  if (asset_source_ == AssetSourceType::LocalAssets) return std::nullopt;
  // Names come from downloaded file lists.
  if (!IsSafeRelativePath(asset)) {
    log::Error("refused the content file name \"{0}\"", asset);
    return std::nullopt;
  }
  if (asset_source_ == AssetSourceType::UpdateAssetBundle && !persistent_data_path.empty()) {
    std::string downloaded = persistent_data_path + std::string(asset);
    // With an error code, a path that cannot be examined counts as not downloaded instead of
    // throwing.
    std::error_code error;
    if (std::filesystem::is_regular_file(downloaded, error)) return downloaded;
  }
  if (IsFileExistInStreamingAssets(asset)) return StreamingAssetsPath(read_directly) + std::string(asset);
  return std::nullopt;
}

bool AssetConfig::IsFileExistInStreamingAssets(std::string_view asset_path) const {
  if (streaming_assets_path.empty()) return false;
  if (!all_assets_) {
    // Set before the read, so that a list that cannot be read leaves an empty set and is not tried
    // again at each question.
    all_assets_.emplace();
    const std::string list_name(kFileListName);
    if (const std::optional<std::string> text = asset_util::ReadFile(streaming_assets_path + list_name)) {
      all_assets_->insert(list_name);
      for (const std::string& line : Split(*text, '\n')) {
        if (line.empty()) continue;
        const std::vector<std::string> fields = Split(line, '|');
        // The line "ui|ab12|2048" stands for the file "ui_ab12.bundle", the same name that
        // BundleManager forms.
        if (fields.size() >= kFileListFieldsAtLeast)
          all_assets_->insert(fields[0] + "_" + fields[1] + std::string(kBundlePostFix));
      }
    }
  }
  return all_assets_->contains(asset_path);
}

const std::string& AssetConfig::StreamingAssetsPath(bool read_directly) const {
  return read_directly ? streaming_assets_path_vorn_ : streaming_assets_path;
}

// The packaged list is not copied; the copy reads it again when it is first asked.
AssetConfig AssetConfig::Clone() const {
  AssetConfig copy;
  copy.asset_source_ = asset_source_;
  copy.update_platform_ = update_platform_;
  copy.url = url;
  copy.streaming_assets_path = streaming_assets_path;
  copy.persistent_data_path = persistent_data_path;
  // Without it the copy would answer engine-readable paths that lead nowhere.
  copy.streaming_assets_path_vorn_ = streaming_assets_path_vorn_;
  return copy;
}

}  // namespace coral
