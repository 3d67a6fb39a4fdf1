// Where a context's files are downloaded from, and where they lie on the device.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace coral {

enum class AssetSourceType {
  // Loose files, which the shipped client does not have.
  LocalAssets,
  // Only the archives packaged with the app.
  LocalAssetBundle,
  // Downloaded archives, or else packaged ones.
  UpdateAssetBundle,
};

enum class UpdateType { CurrentPlatform, Android, Ios, Win };

class AssetConfig {
 public:
  // "{0}" stands for a context's English name.
  static constexpr std::string_view kGameName = "Hall";
  static constexpr std::string_view kVersion = "1.0.0.0";
  static constexpr std::string_view kBundlePostFix = ".bundle";
  static constexpr std::string_view kLuaSrcPath = "Assets/GameRes/{0}/Lua";
  static constexpr std::string_view kLuaOutputPath = "Assets/GameRes/{0}/LuaBytes";
  static constexpr std::string_view kLuaBundleName = "Lua";
  static constexpr std::string_view kAssetBundleBuildListPath = "Assets/GameRes/{0}/Map/BundleToAssetsMap.txt";
  static constexpr std::string_view kAssetBundleBuildListName = "bundle_to_asset_map";
  static constexpr std::string_view kAssetBundleManifestName = "assetbundle_manifest";
  static constexpr std::string_view kFileListName = "ab_file_list.ftxt";

  // LocalAssets is taken as UpdateAssetBundle.
  void SetAssetType(UpdateType type, AssetSourceType source);
  // Throws std::invalid_argument for a `data_dir` that would lead out of the data folder.
  void SetPathParam(std::string_view url_origin, std::string_view data_dir, bool is_main_project);
  // Takes the packaged files from that folder in place of the app's own: for a start that skips the update and reads
  // the packed content where it lies.
  void SetStreamingAssetsFolder(std::string_view folder);

  // The downloaded file of that name, or else the packaged one. `read_directly` asks for a path that the engine can
  // open itself, in place of one for AssetUtil::ReadFile.
  std::optional<std::string> GetPath(std::string_view asset, bool read_directly) const;
  // By the packaged file list, which is read once.
  bool IsFileExistInStreamingAssets(std::string_view asset_path) const;
  const std::string& StreamingAssetsPath(bool read_directly) const;
  AssetConfig Clone() const;

  static std::string GetPlatform() { return "Android"; }
  bool IsUpdate() const { return asset_source_ == AssetSourceType::UpdateAssetBundle; }
  bool IsEditorAssets() const { return asset_source_ == AssetSourceType::LocalAssets; }

  // Each ends in "/" once it is set.
  std::string url;
  std::string streaming_assets_path;
  std::string persistent_data_path;

 private:
  AssetSourceType asset_source_ = AssetSourceType::LocalAssets;
  UpdateType update_platform_ = UpdateType::CurrentPlatform;
  mutable std::optional<std::set<std::string, std::less<>>> all_assets_;
  std::string streaming_assets_path_vorn_;
};

}  // namespace coral
