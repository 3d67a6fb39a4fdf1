/*
 * Gathers the group's toggles afresh at each call, so a change of children or of a toggle's group
 * shows in the next answer.
 */
#include "engine/widgets/toggle_group.h"

#include <algorithm>

#include "engine/widgets/toggle.h"

namespace coral::ui {

void ToggleGroup::Configure(const Value& fields) { allow_switch_off_ = fields["allowSwitchOff"].AsBool(); }

std::vector<Ref<Toggle>> ToggleGroup::Toggles() const {
  std::vector<Ref<Toggle>> toggles;
  const auto consider = [&](const Ref<Toggle>& toggle) {
    // Asking the toggle for its group drops a child that was set to another one. The count keeps a
    // child that also joined from being listed twice.
    if (toggle && toggle->Group().Get() == this && std::ranges::count(toggles, toggle) == 0) toggles.push_back(toggle);
  };
  for (const Ref<Node>& child : GetNode().Children()) consider(child->Get<Toggle>());
  std::ranges::for_each(joined_, consider);
  return toggles;
}

Ref<Toggle> ToggleGroup::Active() const {
  for (const Ref<Toggle>& toggle : Toggles()) {
    if (toggle->IsOn()) return toggle;
  }
  return nullptr;
}

}  // namespace coral::ui
