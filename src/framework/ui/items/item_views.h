// Showing items and players' pictures, and reading the items of a message.
#pragma once

#include <string>
#include <vector>

#include "content/tables/item_info.h"
#include "engine/node.h"
#include "engine/widgets/image.h"

namespace coral {

// From any wire record with item_id, item_sub_id and item_count.
ItemInfo ToItemInfo(const auto& record) {
  return {record.item_id, record.item_sub_id, static_cast<int64_t>(record.item_count)};
}

std::vector<ItemInfo> ToItemInfos(const auto& records) {
  std::vector<ItemInfo> items;
  for (const auto& record : records) items.push_back(ToItemInfo(record));
  return items;
}

// Both give nothing for an item that the table lacks.
std::string ItemName(ItemKey item);
void ShowItemIcon(ui::Image& image, ItemKey item);

// A player's head and a guild's badge, by number. A head that the client lacks is shown as the first.
std::string HeadIconPath(int head);
void ShowHead(ui::Image& image, int head);
void ShowBadge(ui::Image& image, int badge);

// Gives each item a cell "UIControl/itemInfo" under `parent`, as FillList does.
void FillItems(Node& parent, const std::vector<ItemInfo>& items, bool hidden_name = true);

}  // namespace coral
