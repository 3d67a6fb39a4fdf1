// Loads a context's assets by asset path, through its archive manager.
#pragma once

#include <string_view>

#include "content/assets/asset.h"

namespace coral {

class Context;

class AssetLoader {
 public:
  explicit AssetLoader(Context& context) : context_(context) {}

  // Null when no archive holds an asset of that path and type.
  AssetPtr<void> LoadAsset(std::string_view asset_path, const AssetType& type, bool log_error) const;
  template <class T>
  AssetPtr<T> LoadAsset(std::string_view asset_path, bool log_error) const {
    return std::static_pointer_cast<const T>(LoadAsset(asset_path, AssetType::Of<T>(), log_error));
  }

  // The shipped client has no loose files: this logs an error and answers null.
  static AssetPtr<void> LoadEditorAsset();

 private:
  Context& context_;
};

}  // namespace coral
