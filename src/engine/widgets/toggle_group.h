// Keeps at most one of its toggles on: those on its node's children, and those that were put into it.
#pragma once

#include <vector>

#include "engine/component.h"

namespace coral::ui {

class Toggle;

class ToggleGroup final : public Component {
 public:
  std::vector<Ref<Toggle>> Toggles() const;
  // The one that is on, if any.
  Ref<Toggle> Active() const;

  // Whether a click switches off the toggle that is on.
  bool AllowSwitchOff() const { return allow_switch_off_; }

 private:
  friend class Toggle;

  void Configure(const Value& fields) override;

  std::vector<Ref<Toggle>> joined_;
  bool allow_switch_off_ = false;
};

}  // namespace coral::ui
