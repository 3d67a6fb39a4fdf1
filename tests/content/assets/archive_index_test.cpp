/*
 * Checks two text forms against literal input: the outline of bundles with their dependencies, and
 * the map from each asset to its bundle.
 */
#include "content/assets/archive_index.h"

#include <gtest/gtest.h>

namespace coral {
namespace {

TEST(ArchiveIndex, OutlinesReadBackAsWritten) {
  const Manifest manifest{{"fish_1.bundle", {"common_2.bundle", "art_3.bundle"}}, {"common_2.bundle", {}}};
  // The bundles come out in name order, while the dependencies of fish_1.bundle keep the order
  // given.
  EXPECT_EQ(WriteOutline(manifest), "common_2.bundle\nfish_1.bundle\n\tcommon_2.bundle\n\tart_3.bundle\n");
  EXPECT_EQ(ParseManifest(WriteOutline(manifest)), manifest);
}

TEST(ArchiveIndex, AssetMapIgnoresOrphansAndKeepsTheLastMention) {
  const AssetMap map = ParseAssetMap(
      "\tAssets/orphan.prefab\n"
      "\n"
      "ui\n"
      "\tAssets/a.prefab\n"
      "\tAssets/b.prefab\r\n"
      "fish\n"
      "\tAssets/a.prefab\n");
  // a.prefab stands under ui and then fish, so fish wins.
  EXPECT_EQ(map, (AssetMap{{"Assets/a.prefab", "fish"}, {"Assets/b.prefab", "ui"}}));
}

}  // namespace
}  // namespace coral
