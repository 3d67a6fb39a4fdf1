// A reward box of the investments: closed, lit up while it can be claimed, or open once claimed. A tap hands its
// 1-based number to the panel.
#pragma once

#include <functional>

#include "framework/ui/panel.h"

namespace coral {

class BoxInfoItem final : public Panel {
 public:
  void SetUp(int box_id, std::function<void(int)> on_click);
  void SetClose(bool highlight, bool effect);
  void SetOpen(bool highlight, bool effect);

 private:
  void OnStart() override;
  void SetLights(bool highlight, bool effect);

  int m_box_id_ = 0;
  std::function<void(int)> callback_;
};

}  // namespace coral
