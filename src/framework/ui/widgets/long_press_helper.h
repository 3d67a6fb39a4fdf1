// Reports that its widget is being held down.
#pragma once

#include <functional>
#include <optional>

#include "engine/component.h"

namespace coral {

class LongPressHelper final : public Component {
 public:
  // With the widget and true, once a press has lasted longer than `seconds`; with false whenever the pointer is lifted
  // or leaves.
  using Callback = std::function<void(Node&, bool)>;
  void AddListener(Callback callback, float seconds = 1);

 private:
  void Awake() override;
  void Update() override;
  void OnDisable() override { pressed_at_.reset(); }
  void Report(bool held);

  Callback callback_;
  float threshold_ = 1;
  // While a press has not yet been reported.
  std::optional<double> pressed_at_;
};

}  // namespace coral
