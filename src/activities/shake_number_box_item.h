// One chest of the lucky number: closed, pulsing while it can be opened, or open.
#pragma once

#include <functional>

#include "engine/tween.h"
#include "framework/ui/panel.h"

namespace coral {

class ShakeNumberBoxItem final : public Panel {
 public:
  void SetItemView(int index, int box_state, std::function<void(int)> callback);

 private:
  void OnStart() override;

  int m_index_ = 0;
  int m_state_ = 0;
  std::function<void(int)> callback_;
  Tween pulse_;
};

}  // namespace coral
