/*
 * Turns files held in an archive into typed assets. Each AssetType pairs the file extensions of
 * one type with a load function; TakeFrom makes candidate file names from an asset path, loads the
 * first one that the archive holds and ties the result to that archive. The load functions are
 * reached through TakeFrom, which has already found the file, so those for templates, pictures and
 * fonts take the value of Find without a check.
 */
#include "content/assets/asset.h"

#include <algorithm>

#include "base/format.h"
#include "base/log.h"
#include "base/text.h"

namespace coral {
namespace {

// In an archive a sound is its WAV file, with its volume beside it in a text file of this extension when it is not
// the default.
constexpr std::string_view kWavExtension = ".wav";
constexpr std::string_view kVolumeExtension = ".volume";
constexpr int kLoudest = 100;

// The asset and the archive it came from, which stays mounted as long as the asset is used.
struct Kept {
  // Declared first so that it is destroyed last, after the asset that was loaded from it.
  ArchivePtr archive;
  AssetPtr<void> asset;
};

// "AudioPrefab/btn1.wav" gives "btn1". Without a dot the whole last part stays, since substr takes
// npos as "to the end".
std::string_view Stem(std::string_view file_name) {
  if (const size_t slash = file_name.rfind('/'); slash != std::string_view::npos) file_name.remove_prefix(slash + 1);
  return file_name.substr(0, file_name.rfind('.'));
}

AssetPtr<void> LoadTemplate(const Archive& archive, const std::string& file_name) {
  return Template::Load(archive.Find(file_name).value());
}

AssetPtr<void> LoadPicture(const Archive& archive, const std::string& file_name) {
  return std::make_shared<const Picture>(Picture{archive.Find(file_name).value()});
}

AssetPtr<void> LoadFont(const Archive& archive, const std::string& file_name) {
  return std::make_shared<const Font>(Font{archive.Find(file_name).value()});
}

AssetPtr<void> LoadText(const Archive& archive, const std::string& file_name) {
  std::optional<std::string> bytes = archive.Read(file_name);
  if (!bytes) return nullptr;
  return std::make_shared<const TextAsset>(TextAsset{std::move(*bytes)});
}

AssetPtr<void> LoadSound(const Archive& archive, const std::string& file_name) {
  std::optional<std::string> wav = archive.Read(file_name);
  if (!wav) return nullptr;
  AudioData data;
  data.clip = AudioClip::FromWav(std::string(Stem(file_name)), std::move(*wav));
  if (!data.clip) return nullptr;
  // TakeFrom passes only names that end in ".wav" here, so the cut stays in range: "btn1.wav"
  // leads to "btn1.volume".
  const std::string volume_file =
      file_name.substr(0, file_name.size() - kWavExtension.size()) + kVolumeExtension.data();
  // A missing or unusable volume does not fail the sound, which then keeps the default of 50.
  if (const std::optional<std::string> volume_text = archive.Read(volume_file)) {
    const std::optional<int32_t> volume = ParseInt(Trim(*volume_text));
    if (volume && *volume >= 0 && *volume <= kLoudest) {
      data.volume = *volume;
    } else {
      log::Error("the volume of the sound {0} is no number from 0 to {1}", file_name, kLoudest);
    }
  }
  return std::make_shared<const AudioData>(std::move(data));
}

}  // namespace

template <>
const AssetType& AssetType::Of<Template>() {
  static const AssetType kType{"Template", {".qml"}, &LoadTemplate};
  return kType;
}

template <>
const AssetType& AssetType::Of<Picture>() {
  // The order is one of preference: when an archive holds both an .svg and a .png of one name,
  // TakeFrom takes the .svg.
  static const AssetType kType{"Picture", {".svg", ".png", ".jpg"}, &LoadPicture};
  return kType;
}

template <>
const AssetType& AssetType::Of<Font>() {
  static const AssetType kType{"Font", {".ttf", ".otf"}, &LoadFont};
  return kType;
}

template <>
const AssetType& AssetType::Of<AudioData>() {
  static const AssetType kType{"AudioData", {kWavExtension}, &LoadSound};
  return kType;
}

template <>
const AssetType& AssetType::Of<TextAsset>() {
  // TakeFrom compares this name to let a text have any extension or none, as the manifest's path
  // has none, so the two must stay equal.
  static const AssetType kType{"TextAsset", {".txt", ".bytes"}, &LoadText};
  return kType;
}

AssetPtr<void> AssetType::TakeFrom(const ArchivePtr& archive, std::string_view asset_path) const {
  if (!archive || asset_path.empty()) return nullptr;
  std::vector<std::string> files;
  // For a Font, "a/b.prefab" gives "a/b.ttf" and then "a/b.otf".
  if (asset_path.ends_with(kAssetExtension)) {
    const std::string_view base = asset_path.substr(0, asset_path.size() - kAssetExtension.size());
    for (std::string_view extension : extensions) files.push_back(std::string(base) + std::string(extension));
  } else if (std::ranges::any_of(extensions, [&](std::string_view e) { return asset_path.ends_with(e); }) ||
             name == "TextAsset") {
    // A text is named by its file, and so is any asset whose path has its type's extension.
    files.emplace_back(asset_path);
  }
  for (const std::string& file : files) {
    if (!archive->Find(file)) continue;
    AssetPtr<void> asset = load(*archive, file);
    // The first file present decides: if it does not load, the later extensions are not tried.
    if (!asset) return nullptr;
    auto kept = std::make_shared<const Kept>(Kept{archive, asset});
    // The aliasing constructor: the pointer shows the asset but shares ownership of the Kept, and
    // so holds the archive too.
    return AssetPtr<void>(kept, asset.get());
  }
  return nullptr;
}

}  // namespace coral
