/*
 * Turns item keys and picture numbers into names and picture paths, and fills a parent with item
 * cells. The table is looked up on each call, and a missing row is handled here, so callers need
 * no check of their own.
 */
#include "framework/ui/items/item_views.h"

#include "content/tables/item_table.h"
#include "framework/core/sys_defines.h"
#include "framework/ui/items/item_info_item.h"
#include "framework/ui/lists/fill_list.h"

namespace coral {
namespace {

constexpr int kHeadCount = 12;

}  // namespace

std::string ItemName(ItemKey item) {
  const auto row = ItemRow(item);
  return row ? row->Name : "";
}

void ShowItemIcon(ui::Image& image, ItemKey item) {
  const auto row = ItemRow(item);
  image.SetPicture(row ? ItemIconPath(row->Icon) : "");
}

std::string HeadIconPath(int head) {
  // With 12 heads, 7 gives head_07, while 12 and -1 both give head_00.
  return Format("{0}head_{1:D2}", SysDefines::kUihead, head >= 0 && head < kHeadCount ? head : 0);
}

void ShowHead(ui::Image& image, int head) { image.SetPicture(HeadIconPath(head)); }

void ShowBadge(ui::Image& image, int badge) {
  image.SetPicture(Format("{0}Badge_{1:D2}", SysDefines::kUibadge, badge));
}

void FillItems(Node& parent, const std::vector<ItemInfo>& items, bool hidden_name) {
  // The bool overload also clears a click action that a used cell still holds.
  FillList<ItemInfoItem>(parent, ItemInfoItem::kTemplate, items,
                         [&](ItemInfoItem& cell, const ItemInfo& item) { cell.SetItemView(item, hidden_name); });
}

}  // namespace coral
