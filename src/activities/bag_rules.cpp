/*
 * Builds the backpack's list in one pass over the item table: rows are filtered, paired with their
 * held counts by id and sub-id, sorted, then split into held and not held.
 */
#include "activities/bag_rules.h"

#include <algorithm>
#include <utility>

namespace coral::bag_rules {
namespace {

constexpr int kInBackpack = 1;
constexpr int32_t kNoLimit = -1;

int64_t HeldCount(const std::vector<ItemInfo>& held, ItemKey key) {
  const auto found = std::ranges::find_if(held, [&](const ItemInfo& item) { return item.Key() == key; });
  return found == held.end() ? 0 : found->ItemCount;
}

}  // namespace

std::vector<ItemInfo> Entries(const std::vector<TItemHelper::Row>& rows, const std::vector<ItemInfo>& held) {
  std::vector<ItemInfo> entries;
  for (const auto& row : rows) {
    if (!row || row->BagView != kInBackpack) continue;
    const ItemKey key{row->Id, row->SubId};
    entries.push_back(ItemInfo::Of(key, HeldCount(held, key)));
  }
  std::ranges::stable_sort(entries, [](const ItemInfo& a, const ItemInfo& b) {
    return std::pair(a.ItemID, a.ItemSubID) < std::pair(b.ItemID, b.ItemSubID);
  });
  // The split is stable, so the order of the sort above survives in both halves: ids 1, 2, 3 with
  // counts 0, 5, 2 come out as 2, 3, 1.
  std::stable_partition(entries.begin(), entries.end(), [](const ItemInfo& entry) { return entry.ItemCount > 0; });
  return entries;
}

bool IsHeld(int64_t count) { return count > 0; }

bool HasLimit(int32_t limit_count) { return limit_count != kNoLimit; }

}  // namespace coral::bag_rules
