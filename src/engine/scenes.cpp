#include "engine/scenes.h"

#include <stdexcept>

#include "base/format.h"
#include "engine/node.h"
#include "engine/runtime.h"
#include "engine/template.h"

namespace coral::scenes {

const std::string& ActiveName() { return Runtime::Get().scene_name; }

Node& ActiveRoot() { return Runtime::Get().tree->SceneRoot(); }

void Load(std::string_view name) {
  Runtime& runtime = Runtime::Get();
  Tree& tree = *runtime.tree;
  const std::string path = "Scenes/" + std::string(name);
  const std::optional<std::string> file = Engine::Get().Locate(path);
  if (!file) throw std::runtime_error(Format("there is no scene {0}", name));
  const TemplatePtr scene = Template::Load(*file);
  if (!scene) throw std::runtime_error(Format("the scene {0} does not load", name));
  if (Node* old = &tree.SceneRoot(); old != &tree.Root()) {
    tree.SetSceneRoot(tree.Root());
    old->Destroy();
    tree.RunDestruction();
  }
  runtime.pending_scene.reset();
  // The scene's own hooks may look for it while it is being made.
  runtime.scene_name = name;
  Node& root = scene->Instantiate(&tree.Root());
  root.SetName(name);
  root.SetSiblingIndex(0);
  tree.SetSceneRoot(root);
}

void LoadAsync(std::string_view name) { Runtime::Get().pending_scene = std::string(name); }

bool IsLoading() { return Runtime::Get().pending_scene.has_value(); }

void Keep(Node& node) {
  Node& root = Runtime::Get().tree->Root();
  if (node.Parent().Get() != &root) node.SetParent(root, true);
}

}  // namespace coral::scenes
