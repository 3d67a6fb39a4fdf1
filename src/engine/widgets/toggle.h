// A control that is on or off: a check box or a tab. A click flips it before the node's other listeners hear of it.
#pragma once

#include "base/signal.h"
#include "engine/widgets/selectable.h"

namespace coral::ui {

class ToggleGroup;

class Toggle final : public Selectable {
 public:
  bool IsOn() const;
  // Switching it on first switches the others of its group off.
  void SetIsOn(bool on);
  // The same, but this toggle does not raise `changed`.
  void SetIsOnSilently(bool on);

  // Unless one was set, the group on its parent node, if there is one.
  Ref<ToggleGroup> Group() const;

  // With the new state, whether the player or the code changed it.
  Signal<bool> changed;

 private:
  void Configure(const Value& fields) override;
  void Flip();

  Ref<ToggleGroup> group_;
};

}  // namespace coral::ui
