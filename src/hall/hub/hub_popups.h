// The popups that every feature of the hall's hub opens on a reply.
#pragma once

#include <cstdint>
#include <vector>

#include "content/tables/item_info.h"

namespace coral {

// The reward popup, for a list that is not empty (or for any list with `even_empty`), or for a gold amount above 0.
void ShowRewards(std::vector<ItemInfo> items, bool even_empty = false);
void ShowGold(int64_t amount);

}  // namespace coral
