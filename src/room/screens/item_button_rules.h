// What the room's item buttons show and allow: what is held against a use, or the price of a use; the time an item
// has left; and why a use or a purchase cannot go ahead.
#pragma once

#include <cstdint>
#include <string>

#include "content/tables/item_info.h"
#include "content/tables/item_table.h"

namespace coral::item_button {

// How an item is sold (`TItem::PriceType`).
inline constexpr int32_t kNotForSale = 0;
inline constexpr int32_t kForDiamonds = 1;
inline constexpr int32_t kForGold = 2;

// Enough of the item is held for one use.
bool Enough(const TItem& item, const ItemInfo* held);

// "{held}/{needed}" while a use is held or the item is not for sale, else the price of one use.
struct Look {
  bool shows_count = false;
  std::string text;
};
Look LookOf(const TItem& item, const ItemInfo* held);

// The time an item has left, which is none once its end has passed.
uint64_t TimeLeft(uint64_t end_ms, uint64_t now_ms);

// Why a use or purchase cannot go ahead with what is held, the balance held against the price of one unit as the
// shop does; empty when it can.
std::string ShortOf(const TItem& item, int64_t gold, int64_t diamonds);

}  // namespace coral::item_button
