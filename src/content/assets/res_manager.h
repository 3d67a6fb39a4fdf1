// Loads templates and sounds by resource path ("UIPrefab/AwardUI"): from the built-in resources, or else from the
// hall's archives. What has been loaded stays until the client shuts down.
//
// To show a picture, give its resource path to the widget: the engine asks for the file itself.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "content/assets/asset.h"
#include "engine/node.h"
#include "framework/core/singleton.h"

namespace coral {

class Task;

// The cache's entry for one path as one type.
struct AssetInfo {
  bool IsLoaded() const { return load_obj != nullptr; }

  std::string path;
  const AssetType* type = nullptr;
  AssetPtr<void> load_obj;
  // How often it was asked for.
  int ref_count = 0;
};

class ResManager final : public Singleton<ResManager> {
 public:
  template <class T>
  using Loaded = std::function<void(AssetPtr<T>)>;
  using Instantiated = std::function<void(Node&)>;
  using Progress = std::function<void(float)>;

  // These log an error and answer null for a path that does not load.
  TemplatePtr LoadPrefab(std::string_view path) { return Load<Template>(path); }
  AssetPtr<Picture> LoadImage(std::string_view path) { return Load<Picture>(path); }
  AssetPtr<Font> LoadFont(std::string_view path) { return Load<Font>(path); }
  template <class T>
  AssetPtr<T> Load(std::string_view path) {
    return std::static_pointer_cast<const T>(Load(path, AssetType::Of<T>()));
  }

  // A new instance under `parent`, or else in the active scene. Empty, and logged, when there is no template.
  Ref<Node> LoadInstance(std::string_view path, Node* parent = nullptr);
  static Ref<Node> Instantiate(const TemplatePtr& source, Node* parent = nullptr, const Instantiated& loaded = {});

  // Calls back at once with a cached asset. Otherwise it tries in each following frame until the asset loads.
  template <class T>
  void LoadCoroutine(std::string_view path, Loaded<T> loaded) {
    LoadCoroutine(path, AssetType::Of<T>(), Untyped<T>(std::move(loaded)));
  }
  // The same, but it tries once, and never calls back when that fails.
  template <class T>
  void LoadAsync(std::string_view path, Loaded<T> loaded, Progress progress = {}) {
    LoadAsync(path, AssetType::Of<T>(), Untyped<T>(std::move(loaded)), std::move(progress));
  }
  void LoadInstanceCoroutine(std::string_view path, Instantiated loaded);
  void LoadInstanceAsync(std::string_view path, Instantiated loaded, Progress progress = {});

  // Whether the path has been asked for, loaded or not.
  template <class T>
  bool HasCache(std::string_view path) const {
    return hash_table_.contains(Key(path, AssetType::Of<T>()));
  }
  // Counts as asking for it. Null, and logged, for the empty path.
  AssetInfo* GetAssetInfo(std::string_view path, const AssetType& type);

  // Lets the engine drop the compiled templates and decoded pictures that nothing uses any more.
  static void UnloadUnusedAssets();

  void SetBuiltIn(ArchivePtr built_in) { built_in_ = std::move(built_in); }
  // The file of a picture or a scene, or nothing; it logs no error. A running inner game's own come first.
  std::optional<std::string> Locate(std::string_view path);

 private:
  template <class T>
  static Loaded<void> Untyped(Loaded<T> loaded) {
    return [loaded = std::move(loaded)](const AssetPtr<void>& asset) {
      if (loaded) loaded(std::static_pointer_cast<const T>(asset));
    };
  }

  static std::string Key(std::string_view path, const AssetType& type);
  AssetPtr<void> Load(std::string_view path, const AssetType& type);
  void LoadCoroutine(std::string_view path, const AssetType& type, Loaded<void> loaded);
  void LoadAsync(std::string_view path, const AssetType& type, Loaded<void> loaded, Progress progress);
  Task KeepTrying(AssetInfo* info, Loaded<void> loaded);
  Task TryNextFrame(AssetInfo* info, Loaded<void> loaded, Progress progress);
  const AssetPtr<void>& AssetObject(AssetInfo& info);
  AssetPtr<void> Fetch(std::string_view path, const AssetType& type, bool log_error) const;

  ArchivePtr built_in_;
  std::unordered_map<std::string, AssetInfo> hash_table_;
  std::unordered_map<std::string, AssetPtr<void>> located_;
};

inline ResManager& Resources() { return ResManager::Instance(); }

}  // namespace coral
