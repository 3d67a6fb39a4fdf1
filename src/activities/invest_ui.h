// The investments, on two tabs: the cannon investment, whose boxes open as the highest cannon value grows, and the
// spend insurance, whose rewards unlock as gold is spent. Each panel draws itself when first shown.
#pragma once

#include "framework/ui/base_ui.h"

namespace coral {

class InvestUI final : public BaseUI {
 public:
  static constexpr int kGunTab = 0;
  static constexpr int kCostTab = 1;

 private:
  void OnStart() override;
  void OnTab(int tab);
  void RedDots();
};

}  // namespace coral
