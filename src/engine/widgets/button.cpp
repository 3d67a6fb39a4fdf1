/*
 * Raises `clicked` for each click that the node reports, from configuration on.
 */
#include "engine/widgets/button.h"

namespace coral::ui {

void Button::Configure(const Value& /*fields*/) {
  ShowPresses();
  GetNode().OnPointer(PointerKind::Click, *this, [this](const PointerEvent&) { clicked.Raise(); });
}

}  // namespace coral::ui
