/*
 * Builds content the way the manager reads it and hands the hall a manager over it. Each archive
 * is sealed, scrambled, marked and named after its digest, and file_of remembers the resulting
 * name. The manifest and the list are made from those names, so the archives have to be written
 * first.
 */
#include "tests/content/assets/content_fixture.h"

#include "base/format.h"
#include "content/assets/asset.h"
#include "content/assets/asset_config.h"
#include "content/assets/asset_loader.h"
#include "content/assets/bundle_manager.h"
#include "content/assets/context.h"
#include "engine/archive.h"
#include "framework/core/singleton.h"
#include "platform/digest.h"
#include "platform/files.h"
#include "tests/support/resource_file.h"
#include "tests/support/wav_file.h"

namespace coral::test {
namespace {

constexpr uint32_t kRate = 22050;

}  // namespace

// The samples rise by 100 and wrap at 16 bits: sample 656 would be 65600 and is stored as 64.
std::string MakeWav(size_t samples) {
  constexpr uint32_t kStep = 100;
  return PcmWav(kRate, samples, [](size_t i) { return static_cast<uint16_t>(i * kStep); });
}

ContentFixture::ContentFixture() : platform_(std::make_unique<Platform>(Settings(), data_.Path(), packaged_.Path())) {}

// Singletons go first, while the platform is still there for them; the scratch folders are members
// and go after this body.
ContentFixture::~ContentFixture() {
  ShutDownSingletons();
  platform_.reset();
}

std::string ContentFixture::WriteArchive(const std::filesystem::path& folder, const std::string& name,
                                         const std::map<std::string, std::string>& files) {
  const Settings& settings = Platform::Get().GetSettings();
  std::string scrambled = Archive::Seal(MakeResourceFile(files));
  // The marker is put in front after this loop, so it stays unscrambled, and before the digest is
  // taken, so the name covers the whole file as stored.
  for (char& byte : scrambled) byte = static_cast<char>(static_cast<uint8_t>(byte) ^ settings.archive_key);
  scrambled.insert(0, settings.archive_marker);
  std::string file = name + "_" + Md5Hex(scrambled) + ".bundle";
  WriteFileAtomically(folder / file, scrambled);
  file_of[name] = file;
  return file;
}

std::string ContentFixture::WriteContent(const std::filesystem::path& folder, const std::vector<Bundle>& bundles,
                                         std::string_view header) {
  Outline map;
  for (const Bundle& bundle : bundles) {
    WriteArchive(folder, bundle.name, bundle.files);
    for (const auto& [path, bytes] : bundle.files) {
      // Assets are asked for as ".prefab" whatever their type; texts by their own names.
      std::filesystem::path file(path);
      if (file.extension() == ".volume") continue;
      // Art/a.svg is mapped as Art/a.prefab, while c.txt keeps its name.
      map[bundle.name].push_back(file.extension() == ".txt" ? path : file.replace_extension(kAssetExtension).string());
    }
  }
  // The manifest is keyed by full file names, not by archive names. It takes a loop of its own
  // because at() throws for an archive not yet written, and a bundle may need one that comes
  // later. A bundle without needs gets no entry.
  Manifest manifest;
  for (const Bundle& bundle : bundles) {
    for (const std::string& need : bundle.needs) manifest[file_of.at(bundle.name)].push_back(file_of.at(need));
  }
  WriteArchive(folder, "assetbundle_manifest", {{std::string(kManifestAsset), WriteOutline(manifest)}});
  WriteArchive(folder, "bundle_to_asset_map", {{"Assets/GameRes/Hall/Map/BundleToAssetsMap.txt", WriteOutline(map)}});
  std::string list = std::string(header) + "\n";
  std::vector<std::string> names{"assetbundle_manifest", "bundle_to_asset_map"};
  for (const Bundle& bundle : bundles) names.push_back(bundle.name);
  for (const std::string& name : names) {
    const std::string& file = file_of.at(name);
    // Counts from the length of the name instead of looking for an underscore, which
    // bundle_to_asset_map has too. For ui it skips 3 characters and takes the 32 digits of the
    // digest.
    const std::string hash = file.substr(name.size() + 1, 32);
    list += Format("{0}|{1}|{2}\n", name, hash, std::filesystem::file_size(folder / file));
  }
  WriteFileAtomically(folder / "ab_file_list.ftxt", list);
  return list;
}

void ContentFixture::SetUpHall(bool initialise) {
  Context& hall = Context::Hall();
  hall.config = std::make_shared<AssetConfig>();
  hall.config->SetAssetType(UpdateType::Android, AssetSourceType::UpdateAssetBundle);
  hall.config->SetPathParam("http://127.0.0.1:8000/14/hall/", "Hall", true);
  hall.loader = std::make_shared<AssetLoader>(hall);
  hall.bundle_mgr = std::make_shared<BundleManager>(hall);
  // Starting comes last, once the context has its settings, loader and manager.
  if (initialise) hall.bundle_mgr->Init();
}

}  // namespace coral::test
