// The daily packages: a tab a package, each bought once a day through the pay chooser, or with the pay item in item
// mode. The first package not bought today is shown first; the screen draws nothing until today's purchases are known.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "content/tables/shop_tables.h"
#include "engine/task.h"
#include "framework/ui/base_ui.h"

namespace coral {

class DailyChargeUI final : public BaseUI {
 public:
  int32_t CurrentPage() const { return cur_page_; }

 private:
  void OnStart() override;
  void OnRefresh();
  void OnTogClick(int32_t tab);
  void InitView(int32_t tab);
  void OnBuy();
  Task FillRewards(std::vector<ItemInfo> rewards);

  std::vector<std::shared_ptr<TRechargeDaily>> packages_;
  int32_t cur_page_ = -1;
  bool cur_page_recharged_ = false;
  // One fill at a time: a tab's cells must not take another tab's rewards.
  TaskHandle fill_;
};

}  // namespace coral
