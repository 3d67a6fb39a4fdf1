/*
 * Keeps the on state in the `isOn` flag of the toggle's properties and lets a click or a call
 * change it. A click goes through Flip, which may refuse it; a direct SetIsOn skips those checks.
 */
#include "engine/widgets/toggle.h"

#include "engine/widgets/properties.h"
#include "engine/widgets/toggle_group.h"

namespace coral::ui {

void Toggle::Configure(const Value& /*fields*/) {
  ShowPresses();
  GetNode().OnPointer(PointerKind::Click, *this, [this](const PointerEvent&) { Flip(); });
}

bool Toggle::IsOn() const { return Properties(*this).Flag("isOn"); }

void Toggle::SetIsOn(bool on) {
  if (on == IsOn()) return;
  SetIsOnSilently(on);
  changed.Raise(on);
}

void Toggle::SetIsOnSilently(bool on) {
  Properties(*this).SetFlag("isOn", on);
  const Ref<ToggleGroup> group = Group();
  if (!on || !group) return;
  // The others go off through SetIsOn, so those that were on raise `changed` before this one does.
  // Their own call ends at the test above, without another walk of the group.
  for (const Ref<Toggle>& other : group->Toggles()) {
    if (other && other.Get() != this) other->SetIsOn(false);
  }
}

Ref<ToggleGroup> Toggle::Group() const {
  if (group_) return group_;
  const Ref<Node> parent = GetNode().Parent();
  return parent ? parent->Get<ToggleGroup>() : nullptr;
}

void Toggle::Flip() {
  if (!Interactable()) return;
  const Ref<ToggleGroup> group = Group();
  if (IsOn() && group && !group->AllowSwitchOff()) return;
  SetIsOn(!IsOn());
}

}  // namespace coral::ui
