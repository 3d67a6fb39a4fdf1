// What a catch pays and what a shot may ask: the items a catch hands the seat, and whether the gold covers one more
// piercing hit beside those still waiting for their replies.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "content/tables/item_info.h"
#include "net/protocol/room/item_info.h"

namespace coral::catch_rules {

// The diamonds first, as an item, when there are any; then the catch's items as the server lists them.
std::vector<ItemInfo> CatchItems(int64_t diamonds, const std::vector<kxproto::CLFRItemInfo>& items);

// Whether `gold` covers a piercing hit at `gun_value` on top of the hits in `waiting` (their gun values by their
// index), each of which the server may still charge. Exactly enough is enough; the sum stops at the largest value.
bool CoversPiercingHit(int64_t gold, int64_t gun_value, const std::map<int64_t, int64_t>& waiting);

}  // namespace coral::catch_rules
