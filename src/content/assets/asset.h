// The types of asset, and how each is taken from an archive.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/archive.h"
#include "engine/audio_clip.h"
#include "engine/template.h"

namespace coral {

// An asset keeps the archive that it was taken from mounted.
template <class T>
using AssetPtr = std::shared_ptr<const T>;

struct Picture {
  std::string file;
};

struct Font {
  std::string file;
};

struct TextAsset {
  std::string bytes;
};

struct AudioData {
  static constexpr int kDefaultVolume = 50;

  AudioClipPtr clip;
  int volume = kDefaultVolume;
};

// An asset path ends in this whatever the asset's type, unless it names a text; the file has its type's extension.
inline constexpr std::string_view kAssetExtension = ".prefab";

struct AssetType {
  // For Template, Picture, Font, AudioData and TextAsset.
  template <class T>
  static const AssetType& Of();

  // Null when the archive holds no asset of this type under that asset path.
  AssetPtr<void> TakeFrom(const ArchivePtr& archive, std::string_view asset_path) const;

  std::string_view name;
  std::vector<std::string_view> extensions;
  AssetPtr<void> (*load)(const Archive& archive, const std::string& file_name);
};

template <>
const AssetType& AssetType::Of<Template>();
template <>
const AssetType& AssetType::Of<Picture>();
template <>
const AssetType& AssetType::Of<Font>();
template <>
const AssetType& AssetType::Of<AudioData>();
template <>
const AssetType& AssetType::Of<TextAsset>();

}  // namespace coral
