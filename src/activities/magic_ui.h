// The magic trade: warheads traded in for the magic value of the energy rooms at a factor the player picks, and magic
// traded back out into warheads at the factor of the holding. While magic is held, its item and factor are fixed.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "content/tables/shop_tables.h"
#include "framework/ui/base_ui.h"

namespace coral {

class MagicUI final : public BaseUI {
 public:
  static constexpr int kTradeIn = 0;
  static constexpr int kTradeOut = 1;

  // A count as typed: none when it is empty, not a whole number, or out of range.
  static std::optional<int64_t> ParseCount(std::string_view text);
  // How many warheads the magic held buys back; nothing at a factor of 0 or less.
  static int64_t TradeOutBound(int64_t magic, int64_t factor);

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

  std::vector<TMagicTradeItemsHelper::Row> lstMagicTradeItems;
  int curPage = kTradeIn;
  int32_t curItemId = 0;
  int32_t curItemSubId = 0;
  int64_t curFactor = 0;
};

}  // namespace coral
