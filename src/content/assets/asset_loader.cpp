/*
 * Takes an asset path to a loaded asset in three steps: the map gives the archive's name, the
 * bundle manager opens that archive with those it needs, and the type takes the asset out of it.
 */
#include "content/assets/asset_loader.h"

#include "base/log.h"
#include "content/assets/asset_config.h"
#include "content/assets/bundle_manager.h"
#include "content/assets/context.h"

namespace coral {

// With log_error off only the messages of this method are silenced; the bundle manager still logs
// an archive that it cannot read.
AssetPtr<void> AssetLoader::LoadAsset(std::string_view asset_path, const AssetType& type, bool log_error) const {
  if (asset_path.empty()) return nullptr;
  if (context_.config && context_.config->IsEditorAssets()) return LoadEditorAsset();
  if (!context_.bundle_mgr) {
    if (log_error) log::Error("No bundle manager for {0}", asset_path);
    return nullptr;
  }
  const std::optional<std::string> bundle_name = context_.bundle_mgr->GetAssetBundleName(asset_path);
  if (!bundle_name) {
    if (log_error) log::Error("No bundleName:{0}", asset_path);
    return nullptr;
  }
  const ArchivePtr archive = context_.bundle_mgr->LoadAssetBundle(*bundle_name);
  if (!archive) {
    if (log_error) log::Error("No bundle:{0}", *bundle_name);
    return nullptr;
  }
  // The asset holds the archive itself, so the local pointer may go.
  return type.TakeFrom(archive, asset_path);
}

AssetPtr<void> AssetLoader::LoadEditorAsset() {
  log::Error("LoadAsset By LocalAssets is invalid in Player mode");
  return nullptr;
}

}  // namespace coral
