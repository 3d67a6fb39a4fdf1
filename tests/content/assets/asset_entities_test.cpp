#include "content/assets/asset_entities.h"

#include <gtest/gtest.h>

#include "base/json.h"
#include "base/record_reader.h"
#include "base/value.h"

namespace coral {
namespace {

// The records read and write the tools' own JSON: the same names in the same order, categories by number, sizes
// exact to 64 bits.
TEST(AssetEntities, ReadAndWriteTheJsonOfTheTools) {
  const std::string asset =
      R"({"AssetName":"fish_01","AssetFullName":"Assets/Fish/fish_01.prefab","AssetBundleName":"fish",)"
      R"("DependsAssetList":[{"Category":14,"AssetFullName":"Lua/fish.lua"},)"
      R"({"Category":12,"AssetFullName":"UIPrefab/Fish.qml"}]})";
  const auto entity = FromValue<AssetEntity>(*ParseJson(asset));
  ASSERT_EQ(entity.DependsAssetList.size(), 2u);
  EXPECT_EQ(entity.DependsAssetList[0].Category, AssetCategory::ScriptLogic);
  EXPECT_EQ(entity.DependsAssetList[1].Category, AssetCategory::UITemplates);
  EXPECT_EQ(ToJson(ToValue(entity)), asset);

  const std::string archive =
      R"({"AssetBundleName":"hall","MD5":"0cc175b9c0f1b6a831c399e269772661","Size":18446744073709551615,)"
      R"("IsFirstData":true,"IsEncrypt":false})";
  const auto info = FromValue<AssetBundleInfoEntity>(*ParseJson(archive));
  EXPECT_EQ(info.Size, UINT64_MAX);
  EXPECT_TRUE(info.IsFirstData);
  EXPECT_EQ(ToJson(ToValue(info)), archive);
}

}  // namespace
}  // namespace coral
