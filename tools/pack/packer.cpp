#include "tools/pack/packer.h"

#include <QString>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>
#include <vector>

#include "base/format.h"
#include "base/json.h"
#include "base/log.h"
#include "base/text.h"
#include "content/assets/archive_index.h"
#include "content/assets/asset.h"
#include "content/assets/asset_config.h"
#include "content/assets/scrambling.h"
#include "content/tables/config_package.h"
#include "engine/archive.h"
#include "engine/widgets/qt/artwork.h"
#include "engine/widgets/qt/pixel_effects.h"
#include "platform/digest.h"
#include "platform/files.h"
#include "tools/sound/synthesizer.h"

namespace coral {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kHallName = "Hall";
constexpr int kHallGameId = 1001;
constexpr std::string_view kFileList = "ab_file_list.ftxt";
constexpr std::string_view kListHeader = "#1.0.0.0#Android#{0}#{1}";
constexpr std::string_view kManifestArchive = "assetbundle_manifest";
constexpr std::string_view kMapArchive = "bundle_to_asset_map";
constexpr std::string_view kMapAsset = "Assets/GameRes/{0}/Map/BundleToAssetsMap.txt";
constexpr std::string_view kScripts = "Assets/GameRes/{0}/LuaBytes/";
constexpr std::string_view kCommonName = "Common";
constexpr std::string_view kSoundExtension = ".sound";
constexpr std::string_view kScriptExtension = ".lua";
constexpr std::string_view kDefaultVolume = "50";
// Archives are cut at this many folder levels, so that a change to one fish does not refetch the whole hall.
constexpr size_t kArchiveDepth = 2;
constexpr std::string_view kContentZone = "14";
constexpr std::string_view kPlatformFolder = "Android/";
// Beside the inner games in the packaged folder, where the client reads it.
constexpr std::string_view kBuiltInFile = "builtin.res";

// The files of one resource file, by their names in it.
using Files = std::map<std::string, std::string>;

std::string Read(const fs::path& file) {
  std::optional<std::string> bytes = ReadFile(file);
  if (!bytes) throw std::runtime_error("cannot read " + file.string());
  return *std::move(bytes);
}

// The files below a folder, by their paths relative to it with "/" between folders, in name order.
std::set<std::string> FilesBelow(const fs::path& folder) {
  std::set<std::string> files;
  if (!fs::is_directory(folder)) return files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    const std::string relative = entry.path().lexically_relative(folder).generic_string();
    if (!IsSafeRelativePath(relative))
      throw std::runtime_error("an asset has a name that cannot be packed: " + relative);
    files.insert(relative);
  }
  return files;
}

std::string WithoutExtension(std::string_view path, std::string_view extension) {
  return std::string(path.substr(0, path.size() - extension.size()));
}

// A sound recipe becomes its WAV, and its volume beside it when that is not the default.
void AddSound(Files& files, const std::string& name, const fs::path& recipe_file) {
  const std::optional<Value> recipe = ParseJson(Read(recipe_file));
  if (!recipe) throw std::runtime_error("the sound recipe " + recipe_file.string() + " is no JSON");
  const std::string base = WithoutExtension(name, kSoundExtension);
  try {
    files[base + ".wav"] = SynthesizeWav(*recipe);
  } catch (const std::exception& error) {
    throw std::runtime_error(Format("the sound recipe {0}: {1}", recipe_file.string(), error.what()));
  }
  if (recipe->Has("volume")) {
    const std::string volume = Format("{0}", (*recipe)["volume"].AsInt());
    if (volume != kDefaultVolume) files[base + ".volume"] = volume;
  }
}

// The pictures that the room's sprite layers draw, whose outlines are cut here rather than as their textures are made.
constexpr std::string_view kOutlinedFolder = "Art/";
constexpr std::string_view kPictureExtension = ".svg";
constexpr std::string_view kOutlineExtension = ".outline";
// An outline is cut from the picture drawn at twice its own size, so that it holds the picture closely at any size
// that it is drawn at, up to this many pixels on its longer side; its cost to the fill is counted at its own size.
constexpr qreal kOutlineScale = 2;
constexpr int kOutlineMostPixels = 1024;

// The outline of a picture that the sprite layers draw (`ui::ShownOutline`), in fractions of its sides, as the text
// that goes beside it; none for a picture that cannot be read.
std::optional<std::string> CutOutline(const fs::path& picture) {
  const ui::Artwork::Ptr artwork = ui::Artwork::FromFile(QString::fromStdString(picture.string()));
  if (!artwork || artwork->size.isEmpty()) return std::nullopt;
  const qreal scale =
      std::min(kOutlineScale, kOutlineMostPixels / std::max(artwork->size.width(), artwork->size.height()));
  const QSize pixels(std::max(1, static_cast<int>(std::ceil(artwork->size.width() * scale))),
                     std::max(1, static_cast<int>(std::ceil(artwork->size.height() * scale))));
  const QImage whole = artwork->render(pixels);
  const QRect kept = ui::ShownBounds(whole);
  ui::ShownShape shape = ui::ShownOutline(whole.copy(kept), ui::OutlineKinds::All, scale);
  for (QPointF& corner : shape.corners) {
    corner = {std::clamp((corner.x() + kept.x()) / whole.width(), 0.0, 1.0),
              std::clamp((corner.y() + kept.y()) / whole.height(), 0.0, 1.0)};
  }
  return ui::OutlineText(shape);
}

// Beside a picture that the sprite layers draw, its outline.
void AddOutline(Files& files, const std::string& relative, const std::string& name, const fs::path& picture) {
  if (!relative.starts_with(kOutlinedFolder) || !relative.ends_with(kPictureExtension)) return;
  if (std::optional<std::string> outline = CutOutline(picture))
    files[WithoutExtension(name, kPictureExtension) + std::string(kOutlineExtension)] = *std::move(outline);
}

// Runs the resource compiler over the files, in a scratch folder below `work`.
std::string ResourceFile(const Files& files, const fs::path& work, const std::string& rcc) {
  fs::remove_all(work);
  fs::create_directories(work);
  std::ofstream list(work / "files.qrc");
  list << "<RCC><qresource prefix=\"/\">\n";
  int index = 0;
  for (const auto& [name, bytes] : files) {
    // Numbered scratch files keep names out of the command and the XML; the alias is the name.
    const std::string scratch = Format("f{0}", index++);
    WriteFileAtomically(work / scratch, bytes);
    list << "<file alias=\"" << name << "\">" << scratch << "</file>\n";
  }
  list << "</qresource></RCC>\n";
  list.close();
  // The oldest format has no file times, so that a resource file depends on its contents alone.
  const std::string command = Format("'{0}' --binary --format-version 1 --compress-algo zlib -o '{1}' '{2}'", rcc,
                                     (work / "files.rcc").string(), (work / "files.qrc").string());
  if (std::system(command.c_str()) != 0) throw std::runtime_error("the resource compiler failed: " + command);
  std::string resource_file = Read(work / "files.rcc");
  fs::remove_all(work);
  return resource_file;
}

// Writes the file unless it holds these bytes already, so that an unchanged tree keeps its files' times.
void Put(const fs::path& file, std::string_view bytes) {
  if (const std::optional<std::string> old = ReadFile(file); old && *old == bytes) return;
  WriteFileAtomically(file, bytes);
}

// Removes what an earlier run left in the folder and this one did not write.
void RemoveOthers(const fs::path& folder, const std::set<std::string>& kept) {
  for (const std::string& file : FilesBelow(folder)) {
    if (!kept.contains(file)) fs::remove(folder / file);
  }
}

// The archives of one context, as they are filled.
class ContextPacker {
 public:
  ContextPacker(const PackOptions& options, std::string name_en, std::string resources)
      : options_(options), name_en_(std::move(name_en)), resources_(std::move(resources)) {}

  // The files below `folder`: scripts under Lua/ go to `scripts` scrambled, everything else is a resource.
  void AddFolder(const fs::path& folder, const std::string& scripts) {
    for (const std::string& file : FilesBelow(folder)) {
      const fs::path source = folder / file;
      if (file.starts_with("Lua/")) {
        if (!file.ends_with(kScriptExtension)) continue;
        const std::string module = file.substr(std::string_view("Lua/").size());
        std::string bytes = Read(source);
        ScrambleScript(bytes, options_.settings.script_key);
        const std::string asset = scripts + module + ".bytes";
        Archive(ArchiveOf("lua/" + ToLower(module))).emplace(asset, std::move(bytes));
        map_[ArchiveOf("lua/" + ToLower(module))].push_back(asset);
        continue;
      }
      const std::string archive = ArchiveOf(ToLower(file));
      const std::string path = resources_ + file;
      if (file.ends_with(kSoundExtension)) {
        AddSound(Archive(archive), path, source);
        map_[archive].push_back(WithoutExtension(path, kSoundExtension) + std::string(kAssetExtension));
      } else {
        Archive(archive)[path] = Read(source);
        AddOutline(Archive(archive), file, path, source);
        const fs::path as_path(path);
        const bool text = as_path.extension() == ".txt" || as_path.extension() == ".bytes";
        map_[archive].push_back(text ? path : fs::path(path).replace_extension(kAssetExtension).generic_string());
      }
    }
  }

  // Writes the archives, the manifest, the asset map and the file list into `folder`, and nothing else stays there.
  void Write(const fs::path& folder) {
    archives_[std::string(kManifestArchive)][std::string(kManifestAsset)] = "";
    archives_[std::string(kMapArchive)][Format(kMapAsset, name_en_)] = WriteOutline(map_);
    std::string list = Format(kListHeader, name_en_, static_cast<int>(archives_.size())) + "\n";
    std::set<std::string> written{std::string(kFileList)};
    for (const auto& [name, files] : archives_) {
      const std::string stored = ScrambleArchive(
          Archive::Seal(ResourceFile(files, options_.out / ".work" / name_en_, options_.rcc)), options_.settings);
      const std::string hash = Md5Hex(stored);
      const std::string file = name + "_" + hash + std::string(AssetConfig::kBundlePostFix);
      Put(folder / file, stored);
      written.insert(file);
      list += Format("{0}|{1}|{2}\n", name, hash, stored.size());
    }
    Put(folder / kFileList, list);
    RemoveOthers(folder, written);
  }

 private:
  // The archive of a file: its folders, to a depth of two.
  static std::string ArchiveOf(const std::string& lower_path) {
    const std::vector<std::string> parts = Split(lower_path, '/');
    std::string name;
    for (size_t i = 0; i + 1 < parts.size() && i < kArchiveDepth; ++i) name += (name.empty() ? "" : "/") + parts[i];
    return name.empty() ? "root" : name;
  }

  Files& Archive(const std::string& name) { return archives_[name]; }

  const PackOptions& options_;
  std::string name_en_;
  std::string resources_;
  std::map<std::string, Files> archives_;
  Outline map_;
};

// The hall's hot-update path, from the last row of the hot-update table for the hall.
std::string HallUrl(const TableTexts& tables) {
  const auto table = tables.find("HotUpdate");
  if (table == tables.end()) throw std::runtime_error("the tables have no HotUpdate");
  const std::optional<Value> rows = ParseJson(table->second);
  if (!rows || rows->GetKind() != Value::Kind::List) throw std::runtime_error("HotUpdate.json is no JSON array");
  std::optional<std::string> url;
  for (const Value& row : rows->AsList()) {
    if (row["GameId"].AsInt() == kHallGameId) url = row["Url"].AsString();
  }
  if (!url) throw std::runtime_error(Format("HotUpdate.json has no row for the game {0}", kHallGameId));
  // Joined into the content server's folder.
  if (!url->empty() && !IsSafeRelativePath(url->ends_with('/') ? url->substr(0, url->size() - 1) : *url))
    throw std::runtime_error("the hall's hot-update path leads out of the content folder: " + *url);
  return *url;
}

std::string BuiltIn(const PackOptions& options) {
  Files files;
  for (const fs::path& folder : {options.assets / "builtin", options.assets / "kit"}) {
    for (const std::string& file : FilesBelow(folder)) {
      if (file.ends_with(kSoundExtension)) {
        AddSound(files, file, folder / file);
      } else {
        files[file] = Read(folder / file);
      }
    }
  }
  return Archive::Seal(ResourceFile(files, options.out / ".work" / "builtin", options.rcc));
}

}  // namespace

void Pack(const PackOptions& options) {
  const TableTexts tables = ReadTableFolder(options.assets / "tables");
  const fs::path content = options.out / "content";
  const fs::path package = content / kConfigPackageLocation;
  Put(package, WriteConfigPackage(tables));

  const std::string hall_url = HallUrl(tables);
  ContextPacker hall(options, std::string(kHallName), std::string(kHallResources));
  hall.AddFolder(options.assets / "hall", Format(kScripts, kHallName));
  hall.AddFolder(options.assets / "common", Format(kScripts, kCommonName));
  const fs::path hall_folder = content / kContentZone / (hall_url + std::string(kPlatformFolder));
  hall.Write(hall_folder);
  RemoveOthers(content, [&] {
    std::set<std::string> kept{std::string(kConfigPackageLocation)};
    for (const std::string& file : FilesBelow(hall_folder))
      kept.insert((hall_folder / file).lexically_relative(content).generic_string());
    return kept;
  }());

  std::set<std::string> games;
  const fs::path games_folder = options.assets / "games";
  if (fs::is_directory(games_folder)) {
    for (const fs::directory_entry& game : fs::directory_iterator(games_folder)) {
      if (game.is_directory()) games.insert(game.path().filename().string());
    }
  }
  const fs::path packaged = options.out / "packaged";
  std::set<std::string> packaged_files;
  for (const std::string& name_en : games) {
    if (!IsSafeRelativePath(name_en) || name_en.find('/') != std::string::npos)
      throw std::runtime_error("an inner game has a name that cannot be a folder: " + name_en);
    ContextPacker game(options, name_en, Format(kGameResources, name_en));
    game.AddFolder(games_folder / name_en, Format(kScripts, name_en));
    game.AddFolder(options.assets / "common", Format(kScripts, kCommonName));
    game.Write(packaged / name_en);
    for (const std::string& file : FilesBelow(packaged / name_en)) packaged_files.insert(name_en + "/" + file);
  }
  packaged_files.insert(std::string(kBuiltInFile));
  RemoveOthers(packaged, packaged_files);

  Put(packaged / kBuiltInFile, BuiltIn(options));
  fs::remove_all(options.out / ".work");
}

void PackFolders(const FolderArchiveOptions& options) {
  Files files;
  for (const std::string& folder : options.folders) {
    const fs::path source = options.assets / folder;
    if (!IsSafeRelativePath(folder) || !fs::is_directory(source))
      throw std::runtime_error("no folder of the assets is called " + folder);
    const std::string prefix = fs::path(folder).lexically_relative(*fs::path(folder).begin()).generic_string() + "/";
    for (const std::string& file : FilesBelow(source)) {
      const std::string name = prefix + file;
      if (file.ends_with(kSoundExtension)) {
        if (!files.contains(WithoutExtension(name, kSoundExtension) + ".wav")) AddSound(files, name, source / file);
      } else if (files.try_emplace(name, Read(source / file)).second) {
        AddOutline(files, name, name, source / file);
      }
    }
  }
  const fs::path work = fs::path(options.out).concat(".work");
  Put(options.out, Archive::Seal(ResourceFile(files, work, options.rcc)));
}

void CopyFolders(const FolderArchiveOptions& options) {
  std::set<std::string> written;
  for (const std::string& folder : options.folders) {
    const fs::path source = options.assets / folder;
    if (!IsSafeRelativePath(folder) || !fs::is_directory(source))
      throw std::runtime_error("no folder of the assets is called " + folder);
    // The context's folder, below which the outlined pictures lie.
    const std::string context = fs::path(folder).begin()->string() + "/";
    Files files;
    for (const std::string& file : FilesBelow(source)) {
      const std::string name = folder + "/" + file;
      files[name] = Read(source / file);
      AddOutline(files, name.substr(context.size()), name, source / file);
    }
    for (const auto& [name, bytes] : files) {
      fs::create_directories((options.out / name).parent_path());
      Put(options.out / name, bytes);
      written.insert(name);
    }
  }
  RemoveOthers(options.out, written);
}

}  // namespace coral
