/*
 * Adjusts lists and counters passed in by reference, holding no state of its own.
 */
#include "hall/hub/kept_counts.h"

#include <algorithm>

#include "base/saturating.h"

namespace coral {

namespace {

constexpr int32_t kDailyTask = 1;
constexpr int32_t kWeeklyTask = 2;

// The pointer goes into the vector itself, so it must not be used after the vector grows.
ItemInfo* Find(std::vector<ItemInfo>& items, ItemKey key) {
  const auto found = std::ranges::find_if(items, [&](const ItemInfo& item) { return item.Key() == key; });
  return found == items.end() ? nullptr : &*found;
}

}  // namespace

// Does not stop at the first match, so duplicate entries of a shop id stay equal.
bool CountPurchase(std::vector<kxproto::CLPFShopBuyCountItem>& counts, int32_t shop_id) {
  bool found = false;
  for (auto& entry : counts) {
    if (entry.shop_id != shop_id) continue;
    entry.buy_count = SaturatingAdd(entry.buy_count, 1);
    found = true;
  }
  return found;
}

void StoreInVault(std::vector<ItemInfo>& vault, const ItemInfo& stored) {
  if (ItemInfo* held = Find(vault, stored.Key())) {
    held->ItemCount = SaturatingAdd(held->ItemCount, stored.ItemCount);
  } else {
    vault.push_back(stored);
  }
}

// An entry taken down to 0 stays in the list: 5 held less 5 leaves a row of 0, to which a later
// store adds.
void TakeFromVault(std::vector<ItemInfo>& vault, const ItemInfo& taken) {
  if (ItemInfo* held = Find(vault, taken.Key())) held->ItemCount = SaturatingSub(held->ItemCount, taken.ItemCount);
}

void AddActivity(ActiveInfo& active, int32_t task_type, int32_t points) {
  if (task_type == kDailyTask) active.daily_active_value = SaturatingAdd(active.daily_active_value, points);
  if (task_type == kWeeklyTask) active.weekly_active_value = SaturatingAdd(active.weekly_active_value, points);
}

}  // namespace coral
