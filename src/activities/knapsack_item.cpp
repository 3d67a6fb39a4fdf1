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
    if (onClickKnapsackItem) onClickKnapsackItem(itemInfo ? &*itemInfo : nullptr);
    if (itemInfo) Toggle("").SetIsOn(true);
  });
}

void KnapsackItem::SetItemView(std::optional<ItemInfo> entry, OnClickItem on_click) {
  itemInfo = entry;
  onClickKnapsackItem = std::move(on_click);
  Show("imgItem", itemInfo.has_value());
  Show("txtCount", itemInfo.has_value());
  if (!itemInfo) return;
  ShowItemIcon(Image("imgItem"), itemInfo->Key());
  SetText("txtCount", Format("<color={0}>{1}</color>",
                             bag_rules::IsHeld(itemInfo->ItemCount) ? kHeldColour : kNoneColour, itemInfo->ItemCount));
}

}  // namespace coral
