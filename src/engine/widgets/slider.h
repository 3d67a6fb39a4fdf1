// A value in a range, shown as a bar: a progress bar, or one with a handle that the player drags.
#pragma once

#include "base/signal.h"
#include "engine/widgets/selectable.h"

namespace coral::ui {

class Slider final : public Selectable {
 public:
  float GetValue() const;
  // Kept within the range.
  void SetValue(float value);

  float MinValue() const;
  float MaxValue() const;

  // From now on the value fills this node's image too. The one before stays as it is.
  void SetFillNode(Node& fill);

  Signal<float> changed;

 private:
  void Configure(const Value& fields) override;
  void MoveTo(const PointerEvent& event);
  void Fill();

  Ref<Node> fill_;
};

}  // namespace coral::ui
