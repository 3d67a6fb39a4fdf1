// What buttons, toggles, sliders and input fields share.
#pragma once

#include "engine/component.h"

namespace coral::ui {

class Selectable : public Component {
 public:
  // A control that is not interactable is greyed and keeps its value, but still delivers its click.
  bool Interactable() const;
  void SetInteractable(bool interactable);

 protected:
  // Gives the control its pressed look while a pointer is down on it.
  void ShowPresses();

 private:
  void OnDisable() override;
  void SetPressed(bool pressed);

  bool pressed_ = false;
};

}  // namespace coral::ui
