// Two components that show and hide nodes of a screen without any code of the screen's own.
#pragma once

#include "engine/component.h"

namespace coral {

// On a toggle: each change shows the nodes of `showWhenIsOn` and hides those of `hideWhenIsOn`, or the reverse.
class ToggleHelper final : public Component {
  void Configure(const Value& fields) override { fields_ = fields; }
  void Awake() override;

  Value fields_;
};

// On a button: a click shows the nodes of `show_Window` and hides those of `hide_Window`. With `isCanvasGroup` it makes
// those of `show_WindowC` opaque and those of `hide_WindowC` invisible to eye and pointer, and all stay active.
class UIOperate final : public Component {
  void Configure(const Value& fields) override { fields_ = fields; }
  void Start() override;
  void OnClick() const;

  Value fields_;
};

}  // namespace coral
