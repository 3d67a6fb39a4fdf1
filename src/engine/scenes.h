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

}  // namespace coral::scenes
