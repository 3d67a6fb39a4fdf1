// The active scene is an instance of the template "Scenes/<name>", drawn below the nodes that are kept across scenes.
#pragma once

#include <string>
#include <string_view>

namespace coral {
class Node;
}

namespace coral::scenes {

// Empty until the first load.
const std::string& ActiveName();
Node& ActiveRoot();

// Replaces the active scene at once, so never from a hook of that scene.
void Load(std::string_view name);
// Replaces it at the end of the next frame.
void LoadAsync(std::string_view name);
bool IsLoading();

// Moves the node out of the scene, to the kept roots.
void Keep(Node& node);

// Hears every load, in this order: the old scene unloaded (none before the first load), the active scene changed (from
// the empty name at the first), the new scene loaded. A load replaces the whole scene: it is the only mode there is.
class Watcher {
 public:
  Watcher() = default;
  Watcher(const Watcher&) = delete;
  Watcher& operator=(const Watcher&) = delete;
  virtual ~Watcher() = default;

  virtual void SceneUnloaded(const std::string& name) = 0;
  virtual void ActiveSceneChanged(const std::string& previous, const std::string& next) = 0;
  virtual void SceneLoaded(const std::string& name) = 0;
};
// A watcher hears the loads until it is unwatched, which it must be before it goes; unwatching one that is not
// watching, or once the engine has gone, does nothing. One that fails is logged, and the others hear the load all the
// same.
void Watch(Watcher& watcher);
void Unwatch(Watcher& watcher);

}  // namespace coral::scenes
