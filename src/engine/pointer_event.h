// What a node is told about the mouse, a finger or, while it is selected, the navigation keys.
#pragma once

#include "base/geometry.h"

namespace coral {

enum class PointerKind {
  BeginDrag,
  Cancel,
  Deselect,
  Drag,
  Drop,
  EndDrag,
  InitializePotentialDrag,
  Move,
  Click,
  Down,
  Enter,
  Exit,
  Up,
  Scroll,
  Select,
  Submit,
  UpdateSelected,
};

struct PointerEvent {
  PointerKind kind = PointerKind::Click;
  int pointer_id = 0;
  // Screen points: canvas units from the bottom left.
  Vec2 position{};
  Vec2 press_position{};
  // The movement since the last event, the notches of a Scroll or the direction of a Move.
  Vec2 delta{};
  // 2 for the second press of a double tap.
  int click_count = 0;
};

}  // namespace coral
