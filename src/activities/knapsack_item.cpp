/*
 * Shows one optional item and reports taps to the callback that came with it; SetItemView may be
 * called again to reuse the cell for another entry.
 */
#include "activities/knapsack_item.h"

#include "activities/bag_rules.h"
#include "base/format.h"
#include "framework/ui/items/item_views.h"

namespace coral {
namespace {

constexpr const char* kHeldColour = "#FFEF82";
constexpr const char* kNoneColour = "#FF0000";

}  // namespace

void KnapsackItem::OnStart() {
  OnClick("", [this] {
    // An empty cell reports null, and the callback must cope with it. The pointer leads into this
    // cell, so it holds only until the next SetItemView.
    if (on_click_knapsack_item_) on_click_knapsack_item_(item_info_ ? &*item_info_ : nullptr);
    if (item_info_) Toggle("").SetIsOn(true);
  });
}

void KnapsackItem::SetItemView(std::optional<ItemInfo> entry, OnClickItem on_click) {
  item_info_ = entry;
  on_click_knapsack_item_ = std::move(on_click);
  Show("imgItem", item_info_.has_value());
  Show("txtCount", item_info_.has_value());
  if (!item_info_) return;
  ShowItemIcon(Image("imgItem"), item_info_->Key());
  SetText("txtCount",
          Format("<color={0}>{1}</color>", bag_rules::IsHeld(item_info_->ItemCount) ? kHeldColour : kNoneColour,
                 item_info_->ItemCount));
}

}  // namespace coral
