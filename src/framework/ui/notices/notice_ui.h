// The latest announcement. Parameters: its title, its text and its date.
#pragma once

#include "framework/ui/base_ui.h"

namespace coral {

class NoticeUI final : public BaseUI {
  void SetUI(const Value& params) override;
};

}  // namespace coral
