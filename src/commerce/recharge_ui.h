// The shop: a tab a kind of offer, the balances, the VIP progress and the way to the backpack, the exchange record and
// the VIP privileges. Money goes through the pay chooser; game currencies are checked here and spent by the server.
// Parameter: the tab to open on, from 1; the first tab when there is none.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "content/tables/shop_tables.h"
#include "framework/ui/base_ui.h"

namespace coral {

class RechargeUI final : public BaseUI {
 public:
  int32_t CurrentPage() const { return cur_page_; }

 private:
  void OnAwake() override;
  void SetUI(const Value& params) override;
  void OnStart() override;

  void OnTogClick(int32_t tab);
  void DrawCells(int32_t tab);
  void Buy(const TShopView& offer);
  void ShowRules(int32_t kind);
  void DrawVip();

  std::map<int32_t, std::vector<std::shared_ptr<const TShopView>>> offers_by_tab_;
  int32_t cur_page_ = -1;
};

}  // namespace coral
