/*
 * Draws one item cell from stored state: SetItemView keeps the item, the click action and both
 * flags, and RefItemView builds the view from those fields alone, so a redraw needs no arguments.
 */
#include "framework/ui/items/item_info_item.h"

#include "content/tables/item_table.h"

namespace coral {

void ItemInfoItem::SetItemView(const ItemInfo& item, Action on_click, bool hidden_name,
                               std::optional<bool> hidden_count) {
  item_ = item;
  on_click_ = std::move(on_click);
  hidden_name_ = hidden_name;
  // When not given, the cell's last choice stands, even if it was made for another item.
  hidden_count_ = hidden_count.value_or(hidden_count_);
  RefItemView();
}

void ItemInfoItem::RefItemView() {
  const auto row = item_.ItemCount > 0 ? ItemRow(item_.Key()) : nullptr;
  GetNode().SetActive(row != nullptr);
  // A hidden cell keeps its former icon, texts and click handler.
  if (!row) return;

  Image("imgItemIcon").SetPicture(ItemIconPath(row->Icon));
  SetText("txtItemName", hidden_name_ ? "" : row->Name);
  SetText("txtNumber", item_.ItemCount);
  Show("txtNumber", !hidden_count_);
  OnClick(
      "imgItemIcon",
      [this] {
        // A copy, as the action may fill the cell anew.
        if (const Action action = on_click_) action(*this);
      },
      kLockSelfClick);
}

}  // namespace coral
