// The magic trade: warheads traded in for the magic value of the energy rooms at a factor the player picks, and magic
// traded back out into warheads at the factor of the holding. While magic is held, its item and factor are fixed.
#pragma once

#include <cstdint>
#include <vector>

#include "activities/trade_rules.h"
#include "content/tables/shop_tables.h"
#include "framework/ui/base_ui.h"

namespace coral {

class MagicUI final : public BaseUI {
 public:
  static constexpr int kTradeIn = trade_rules::kTradeIn;
  static constexpr int kTradeOut = trade_rules::kTradeOut;

 private:
  void OnStart() override;
  void Redraw();
  void RedrawMagic();
  void OnPage();
  void OnArrow(int step);
  void OnFactor(int index);
  void OnCountChanged();
  void OnTransform();
  TMagicTradeItemsHelper::Row TradeRow() const;
  int64_t HeldOfItem() const;

  std::vector<TMagicTradeItemsHelper::Row> lst_magic_trade_items_;
  int cur_page_ = kTradeIn;
  int32_t cur_item_id_ = 0;
  int32_t cur_item_sub_id_ = 0;
  int64_t cur_factor_ = 0;
};

}  // namespace coral
