/*
 * Loads assets by path and type and keeps them in hash_table_, so that later requests get the same
 * object. Immediate loads and both kinds of task start at GetAssetInfo and reach Fetch, which asks
 * the built-in archive before the hall's loader. Locate is a route of its own for pictures and
 * scenes: it answers the file behind a path, looks in a running inner game first, and keeps its
 * finds in located_.
 */
#include "content/assets/res_manager.h"

#include <array>

#include "base/log.h"
#include "content/assets/asset_loader.h"
#include "content/assets/bundle_manager.h"
#include "content/assets/content_root.h"
#include "content/assets/context.h"
#include "engine/task.h"
#include "framework/core/coroutine_controller.h"

namespace coral {
namespace {

// What the engine may ask for by path: pictures, and scenes.
constexpr std::array<std::string_view, 4> kLocatedExtensions = {".svg", ".png", ".jpg", ".qml"};

// A located file, with the archive that holds it, which stays mounted for as long as the file may be read.
struct LocatedFile {
  ArchivePtr archive;
  std::string file;
};

// The path must end in kAssetExtension, whose length is cut off unchecked. The extensions are then
// tried in their listed order: where an archive holds both icon.svg and icon.png, the .svg is
// taken.
AssetPtr<void> FindIn(const ArchivePtr& archive, std::string_view asset_path) {
  if (!archive) return nullptr;
  const std::string_view base = asset_path.substr(0, asset_path.size() - kAssetExtension.size());
  for (std::string_view extension : kLocatedExtensions) {
    if (std::optional<std::string> file = archive->Find(std::string(base) + std::string(extension)))
      return std::make_shared<const LocatedFile>(LocatedFile{archive, std::move(*file)});
  }
  return nullptr;
}

// The archive of a context that holds that asset path, opened, or null. It logs nothing.
ArchivePtr ArchiveOf(Context& context, std::string_view asset_path) {
  if (!context.bundle_mgr) return nullptr;
  const std::optional<std::string> bundle = context.bundle_mgr->GetAssetBundleName(asset_path);
  return bundle ? context.bundle_mgr->LoadAssetBundle(*bundle) : nullptr;
}

std::string HallPath(std::string_view path) {
  return std::string(kHallResources) + std::string(path) + std::string(kAssetExtension);
}

}  // namespace

// The type's name is part of the key, so one path asked for as two types has two entries, each
// with its own object and count.
std::string ResManager::Key(std::string_view path, const AssetType& type) {
  return std::string(path) + std::string(type.name);
}

AssetInfo* ResManager::GetAssetInfo(std::string_view path, const AssetType& type) {
  if (path.empty()) {
    log::Error("Error: null path name.");
    return nullptr;
  }
  auto [entry, added] = hash_table_.try_emplace(Key(path, type));
  if (added) {
    entry->second.path = path;
    // Only the address is kept, so the AssetType must outlive the entry.
    entry->second.type = &type;
  }
  // Counts requests, not loads: a hit in the table counts, and so does a request whose load fails
  // later.
  ++entry->second.ref_count;
  return &entry->second;
}

AssetPtr<void> ResManager::Load(std::string_view path, const AssetType& type) {
  AssetInfo* info = GetAssetInfo(path, type);
  return info ? AssetObject(*info) : nullptr;
}

const AssetPtr<void>& ResManager::AssetObject(AssetInfo& info) {
  // A failed load leaves load_obj empty, so the next request tries again. Exceptions derived from
  // std::exception end here as log lines, and the caller gets null.
  if (info.IsLoaded()) return info.load_obj;
  try {
    info.load_obj = Fetch(info.path, *info.type, true);
  } catch (const std::exception& error) {
    log::Error("{0}", error.what());
  }
  if (!info.IsLoaded()) log::Error("Resources Load Failure! Path:{0}", info.path);
  return info.load_obj;
}

AssetPtr<void> ResManager::Fetch(std::string_view path, const AssetType& type, bool log_error) const {
  // The built-in archive knows an asset by its path and extension alone, while the hall's loader
  // needs the kHallResources prefix as well.
  if (AssetPtr<void> built_in = type.TakeFrom(built_in_, std::string(path) + std::string(kAssetExtension)))
    return built_in;
  const std::shared_ptr<AssetLoader>& loader = Context::Hall().loader;
  return loader ? loader->LoadAsset(HallPath(path), type, log_error) : nullptr;
}

Ref<Node> ResManager::LoadInstance(std::string_view path, Node* parent) {
  return Instantiate(LoadPrefab(path), parent);
}

Ref<Node> ResManager::Instantiate(const TemplatePtr& source, Node* parent, const Instantiated& loaded) {
  // A null source ends here, without a call to the callback.
  if (!source) {
    log::Error("Error: null Resources Load return obj.");
    return {};
  }
  Node& instance = source->Instantiate(parent);
  if (loaded) loaded(instance);
  return instance;
}

void ResManager::LoadCoroutine(std::string_view path, const AssetType& type, Loaded<void> loaded) {
  AssetInfo* info = GetAssetInfo(path, type);
  if (!info) {
    if (loaded) loaded(nullptr);
    return;
  }
  // For a loaded asset the callback runs before this method returns, otherwise from the task in a
  // later frame; callers must cope with both.
  if (info->IsLoaded()) {
    if (loaded) loaded(info->load_obj);
    return;
  }
  TaskHost().StartTask(KeepTrying(info, std::move(loaded)));
}

Task ResManager::KeepTrying(AssetInfo* info, Loaded<void> loaded) {
  // Makes one attempt a frame, without limit, so the callback gets an object and never null. The
  // task holds the entry's address across frames, so the entry must not be erased or moved
  // meanwhile.
  while (!info->IsLoaded()) {
    co_await NextFrame();
    AssetObject(*info);
  }
  if (loaded) loaded(info->load_obj);
}

void ResManager::LoadAsync(std::string_view path, const AssetType& type, Loaded<void> loaded, Progress progress) {
  AssetInfo* info = GetAssetInfo(path, type);
  if (!info) {
    if (loaded) loaded(nullptr);
    return;
  }
  TaskHost().StartTask(TryNextFrame(info, std::move(loaded), std::move(progress)));
}

Task ResManager::TryNextFrame(AssetInfo* info, Loaded<void> loaded, Progress progress) {
  if (!info->IsLoaded()) {
    // The load itself takes the next frame, as reading from an archive would on a device.
    co_await NextFrame();
    try {
      info->load_obj = Fetch(info->path, *info->type, true);
    } catch (const std::exception& error) {
      log::Error("{0}", error.what());
    }
    // Progress reports that the single attempt is over, not that it succeeded: after a failure it
    // still gets 1, but the loaded callback is not run. An asset that was loaded already skips the
    // progress call.
    if (progress) progress(1);
    if (!info->IsLoaded()) {
      log::Error("Resources Load Failure! Path:{0}", info->path);
      co_return;
    }
  }
  if (loaded) loaded(info->load_obj);
}

void ResManager::LoadInstanceCoroutine(std::string_view path, Instantiated loaded) {
  LoadCoroutine<Template>(
      path, [loaded = std::move(loaded)](const TemplatePtr& source) { Instantiate(source, nullptr, loaded); });
}

void ResManager::LoadInstanceAsync(std::string_view path, Instantiated loaded, Progress progress) {
  LoadAsync<Template>(
      path, [loaded = std::move(loaded)](const TemplatePtr& source) { Instantiate(source, nullptr, loaded); },
      std::move(progress));
}

void ResManager::UnloadUnusedAssets() {
  // The cache's own entries stay. Located files are looked up again, so that the archives of a finished inner game
  // are closed once nothing else holds them.
  Instance().located_.clear();
}

std::optional<std::string> ResManager::Locate(std::string_view path) {
  if (path.empty()) return std::nullopt;
  const std::string key(path);
  // The key is the bare path, without the archive it was found in, so a find is answered until
  // located_ is cleared. The cast relies on located_ holding nothing but the LocatedFile objects
  // that FindIn makes.
  if (const auto found = located_.find(key); found != located_.end())
    return static_cast<const LocatedFile*>(found->second.get())->file;
  AssetPtr<void> located;
  if (IsInnerGameRunning() && Context::Game().bundle_mgr) {
    const std::string game_path =
        Format(kGameResources, Context::Game().bundle_mgr->name_en) + key + kAssetExtension.data();
    located = FindIn(ArchiveOf(Context::Game(), game_path), game_path);
  }
  if (!located) located = FindIn(built_in_, key + kAssetExtension.data());
  if (!located) located = FindIn(ArchiveOf(Context::Hall(), HallPath(path)), HallPath(path));
  // A miss is not kept, so the next call searches again and can find a file that has arrived
  // since.
  if (!located) return std::nullopt;
  return static_cast<const LocatedFile*>(located_.insert_or_assign(key, located).first->second.get())->file;
}

}  // namespace coral
