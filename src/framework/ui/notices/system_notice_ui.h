// The marquee: it scrolls the server's notices across a strip until none is left.
#pragma once

#include "framework/ui/base_ui.h"

namespace coral {

class SystemNoticeUI final : public BaseUI {
  void OnAwake() override { MoveToMarqueePos(); }
  void OnStart() override;
  void OnRelease() override;

  Task ShowNotices();
  Task Scroll(std::string text);
  void MoveToMarqueePos();
};

}  // namespace coral
