// The reward popup. Open it through CommonModule::SetItemData.
#pragma once

#include <functional>

#include "framework/ui/base_ui.h"

namespace coral {

class AwardUI final : public BaseUI {
  void OnStart() override;
  void OnRelease() override;

  bool drawn_ = false;
  std::function<void()> on_close_;
};

}  // namespace coral
