// What the backpack decides: which rows of the item table it lists, with what is held of each and in what order, and
// how a count and an item's limit read.
#pragma once

#include <cstdint>
#include <vector>

#include "content/tables/item_info.h"
#include "content/tables/item_table.h"

namespace coral::bag_rules {

// The rows listed in the backpack with the counts held (0 for none): held ones first, each part by id and sub-id.
std::vector<ItemInfo> Entries(const std::vector<TItemHelper::Row>& rows, const std::vector<ItemInfo>& held);
// Whether a count shows as held, in the colour of what the player has.
bool IsHeld(int64_t count);
// Whether an item's row limits how many may be held (-1 is no limit).
bool HasLimit(int32_t limit_count);

}  // namespace coral::bag_rules
