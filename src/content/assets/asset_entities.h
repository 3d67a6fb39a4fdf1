// What the archive tools and the scripts say of an asset and of an archive. The client fills none of these itself: it
// finds its assets through the file list and the map that the packer writes into the archives.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/fields.h"

namespace coral {

// What kind of content an asset is. The numbers are those the tools write.
enum class AssetCategory : int32_t {
  None,
  LogViewer,
  Audio,
  CustomShaders,
  DataTables,
  EffectSources,
  RoleEffectTemplates,
  UIEffectTemplates,
  RoleTemplates,
  RoleSources,
  Scenes,
  UIFonts,
  UITemplates,
  UIResources,
  ScriptLogic,
};

// clang-format off

// An asset that another needs, by its full path.
struct AssetDependsEntity {
  CORAL_FIELDS(
    (AssetCategory, Category)
    (std::string, AssetFullName)
  )
};

// An asset, the archive that holds it and what it needs.
struct AssetEntity {
  CORAL_FIELDS(
    (std::string, AssetName)
    (std::string, AssetFullName)
    (std::string, AssetBundleName)
    (std::vector<AssetDependsEntity>, DependsAssetList)
  )
};

// An archive as the update sees it: its digest and size, whether it ships in the first package and is scrambled.
struct AssetBundleInfoEntity {
  CORAL_FIELDS(
    (std::string, AssetBundleName)
    (std::string, MD5)
    (uint64_t, Size)
    (bool, IsFirstData)
    (bool, IsEncrypt)
  )
};

// clang-format on

}  // namespace coral
