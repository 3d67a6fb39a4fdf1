/*
 * Reads and writes the control's state through its named properties, and keeps a copy of the
 * pressed one so that only changes are written.
 */
#include "engine/widgets/selectable.h"

#include <utility>

#include "engine/widgets/properties.h"

namespace coral::ui {

bool Selectable::Interactable() const { return Properties(*this).Flag("interactable"); }
void Selectable::SetInteractable(bool interactable) { Properties(*this).SetFlag("interactable", interactable); }

void Selectable::ShowPresses() {
  // A press on a control that is not interactable sets false, so it brings no pressed look.
  GetNode().OnPointer(PointerKind::Down, *this, [this](const PointerEvent&) { SetPressed(Interactable()); });
  GetNode().OnPointer(PointerKind::Up, *this, [this](const PointerEvent&) { SetPressed(false); });
}

void Selectable::OnDisable() { SetPressed(false); }

void Selectable::SetPressed(bool pressed) {
  if (std::exchange(pressed_, pressed) != pressed) Properties(*this).SetFlag("pressed", pressed);
}

}  // namespace coral::ui
