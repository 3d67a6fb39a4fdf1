// A control that is clicked.
#pragma once

#include "base/signal.h"
#include "engine/widgets/selectable.h"

namespace coral::ui {

class Button final : public Selectable {
 public:
  // Raised ahead of the node's other click listeners.
  Signal<> clicked;

 private:
  void Configure(const Value& fields) override;
};

}  // namespace coral::ui
