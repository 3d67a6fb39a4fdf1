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

  int mIndex_ = 0;
  int mState_ = 0;
  std::function<void(int)> callback_;
  Tween pulse_;
};

}  // namespace coral
