// A toast: it pops up, stays a moment, and goes back to its pool.
#pragma once

#include <functional>
#include <string_view>

#include "framework/ui/panel.h"

namespace coral {

class HintMessage final : public Panel {
 public:
  // Shows the text, and calls back once the toast has gone.
  void SetHintContent(std::string_view content, std::function<void()> on_complete);

 private:
  void OnAwake() override;
  void Finish();

  Tween sequence_;
  std::function<void()> on_complete_;
};

}  // namespace coral
