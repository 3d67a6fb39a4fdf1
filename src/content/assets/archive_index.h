// The two texts that describe a context's archives: which assets each holds, and which other archives each needs.
// Both are outlines: a line that names an archive, then its items, each on a line that begins with a tab.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace coral {

// The asset that holds the manifest.
inline constexpr std::string_view kManifestAsset = "AssetBundleManifest";
// What comes before a resource path in the asset path of one of the hall's resources.
inline constexpr std::string_view kHallResources = "Assets/Resources_HotUpdate/";
// The same for an inner game's, with its English name.
inline constexpr std::string_view kGameResources = "Assets/GameRes/{0}/";

using Outline = std::map<std::string, std::vector<std::string>, std::less<>>;
// From an archive's hash name to those of all the archives that it needs, directly or not.
using Manifest = Outline;
// From an asset path to the name of its archive.
using AssetMap = std::map<std::string, std::string, std::less<>>;

std::string WriteOutline(const Outline& outline);
Manifest ParseManifest(std::string_view text);
// Of a path that is listed twice the last holds.
AssetMap ParseAssetMap(std::string_view text);

}  // namespace coral
