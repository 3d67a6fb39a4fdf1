/*
 * Fills the reward cells and prices the buy buttons from the global table's pay items.
 */
#include "commerce/package_rewards.h"

#include "base/format.h"
#include "base/log.h"
#include "content/tables/global_tables.h"
#include "framework/ui/items/item_views.h"

namespace coral {

void DrawPackageCell(Panel& cell, const ItemInfo& reward) {
  ShowItemIcon(cell.Image("icon"), reward.Key());
  cell.SetText("txtCount", Format("{0}", reward.ItemCount));
  cell.SetText("txtName", ItemName(reward.Key()));
}

// The index is checked before the entry is read, so a negative one is refused too. The log counts
// from 1: index 2 is reported as entry 3.
std::optional<ItemInfo> PayItemEntry(const TGlobal& global, int index) {
  const auto& entries = global.RechargeByItemConfig;
  if (index < 0 || index >= std::ssize(entries) || entries[index].ItemCount <= 0) {
    log::Error("the items that pay for packages have no entry {0}", index + 1);
    return std::nullopt;
  }
  return entries[index];
}

void ShowPayItemIcon(Panel& button, const ItemInfo& entry, bool shown) {
  button.Show("IconPrice", shown);
  // The picture is set just when the icon is shown; hiding leaves the old one in place.
  if (shown) ShowItemIcon(button.Image("IconPrice"), entry.Key());
}

std::string MoneyBuyText(const std::string& yuan) { return Format("￥{0} 抢购", yuan); }

}  // namespace coral
