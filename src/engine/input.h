// The state of the pointers and the back key, for code that asks each frame in place of listening on a node.
#pragma once

#include <optional>
#include <vector>

#include "base/geometry.h"
#include "base/object.h"

namespace coral {
class Node;
enum class Layer;
}  // namespace coral

namespace coral::input {

// The primary pointer is the left mouse button or the first finger. Its position is a screen point.
Vec2 PointerPosition();
bool PointerWentDown();
// The layer of the node that the primary pointer's press of this frame landed on, as the tree stood at the press;
// none when it landed on nothing or nothing went down. A tap whose release closed what it pressed (a screen's close
// button) within the same frame still says what it pressed.
std::optional<Layer> PressedLayer();
bool PointerHeld();
bool PointerWentUp();
// The screen points of all that is held, the primary pointer first.
std::vector<Vec2> Touches();

// Escape went down this frame, and no input field took it.
bool BackPressed();

// The node that would catch a pointer at this screen point.
Ref<Node> NodeAt(Vec2 screen_point);

// The node that was last pressed, if it or an ancestor listens to Select. Null selects nothing.
Ref<Node> Selected();
void Select(Node* node);

}  // namespace coral::input
