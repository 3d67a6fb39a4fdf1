/*
 * Swaps the active scene of the tree and tells the registered watchers about it. A request comes
 * in through Load, which acts at once, or LoadAsync, which leaves a name in the runtime's
 * pending_scene. Load destroys the old scene's root, makes the new one below the tree's root and
 * announces the change through Tell. The state lives in Runtime; Unwatch alone also copes with
 * there being none.
 */
#include "engine/scenes.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

#include "base/format.h"
#include "base/log.h"
#include "engine/node.h"
#include "engine/runtime.h"
#include "engine/template.h"

namespace coral::scenes {
namespace {

// Each watcher in turn, as they stand now; one that a watcher unwatches meanwhile hears nothing more.
void Tell(const std::function<void(Watcher&)>& tell) {
  // The copy keeps the walk valid when a watcher calls Watch or Unwatch while it is being told.
  // One added during ActiveSceneChanged misses that round but hears SceneLoaded.
  const std::vector<Watcher*> watchers = Runtime::Get().scene_watchers;
  for (Watcher* watcher : watchers) {
    const std::vector<Watcher*>& now = Runtime::Get().scene_watchers;
    if (std::ranges::find(now, watcher) == now.end()) continue;
    try {
      tell(*watcher);
    } catch (const std::exception& error) {
      log::Error("a scene's watcher failed: {0}", error.what());
    }
  }
}

}  // namespace

const std::string& ActiveName() { return Runtime::Get().scene_name; }

Node& ActiveRoot() { return Runtime::Get().tree->SceneRoot(); }

void Load(std::string_view name) {
  Runtime& runtime = Runtime::Get();
  Tree& tree = *runtime.tree;
  const std::string path = "Scenes/" + std::string(name);
  // Both checks throw before anything is torn down, so a scene that is missing or does not load
  // leaves the old one active.
  const std::optional<std::string> file = Engine::Get().Locate(path);
  if (!file) throw std::runtime_error(Format("there is no scene {0}", name));
  const TemplatePtr scene = Template::Load(*file);
  if (!scene) throw std::runtime_error(Format("the scene {0} does not load", name));
  const std::string previous = runtime.scene_name;
  bool unloaded = false;
  if (Node* old = &tree.SceneRoot(); old != &tree.Root()) {
    // The tree's own root stands in while the old scene goes, so that SceneRoot does not refer to
    // a destroyed node.
    tree.SetSceneRoot(tree.Root());
    old->Destroy();
    tree.RunDestruction();
    unloaded = true;
  }
  runtime.pending_scene.reset();
  // The scene's own hooks may look for it while it is being made.
  runtime.scene_name = name;
  if (unloaded) Tell([&](Watcher& watcher) { watcher.SceneUnloaded(previous); });
  Node& root = scene->Instantiate(&tree.Root());
  root.SetName(name);
  root.SetSiblingIndex(0);
  tree.SetSceneRoot(root);
  const std::string loaded(name);
  Tell([&](Watcher& watcher) { watcher.ActiveSceneChanged(previous, loaded); });
  Tell([&](Watcher& watcher) { watcher.SceneLoaded(loaded); });
}

// Holds a single request: a second name given before the first is loaded replaces it.
void LoadAsync(std::string_view name) { Runtime::Get().pending_scene = std::string(name); }

bool IsLoading() { return Runtime::Get().pending_scene.has_value(); }

void Watch(Watcher& watcher) {
  std::vector<Watcher*>& watchers = Runtime::Get().scene_watchers;
  if (std::ranges::find(watchers, &watcher) == watchers.end()) watchers.push_back(&watcher);
}

void Unwatch(Watcher& watcher) {
  if (Runtime* runtime = Runtime::Find()) std::erase(runtime->scene_watchers, &watcher);
}

void Keep(Node& node) {
  Node& root = Runtime::Get().tree->Root();
  if (node.Parent().Get() != &root) node.SetParent(root, true);
}

}  // namespace coral::scenes
