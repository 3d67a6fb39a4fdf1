// What the package and month-card screens share: a reward cell of a package, and the price on the buy button when a
// package is paid with an item in place of money.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "content/tables/item_info.h"
#include "framework/ui/panel.h"

namespace coral {

struct TGlobal;

// Fills a cell with "icon", "txtCount" and "txtName" for one reward.
void DrawPackageCell(Panel& cell, const ItemInfo& reward);

// Entry `index` (from 0) of the items that pay for packages in item mode: the item, and its worth in fen as the count.
// Nothing, and an error in the log, when the table has no such entry or it is worth nothing.
std::optional<ItemInfo> PayItemEntry(const TGlobal& global, int index);

// Shows the pay item's icon on "IconPrice" below the button.
void ShowPayItemIcon(Panel& button, const ItemInfo& entry, bool shown);

// The screens' buy text in money mode.
std::string MoneyBuyText(const std::string& yuan);

}  // namespace coral
