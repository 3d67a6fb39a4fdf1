/*
 * Gives one way to read and change an account's holdings by item key, whether the amount lives in
 * a currency field or in the item map.
 */
#include "sandbox/account.h"

namespace coral::sandbox {
namespace {

// Null for an item that is no currency.
int64_t Account::*BalanceOf(ItemKey item) {
  if (item == kGoldItem) return &Account::gold;
  if (item == kDiamondItem) return &Account::diamonds;
  if (item == kIntegralItem) return &Account::integral;
  return nullptr;
}

}  // namespace

int64_t Account::Count(ItemKey item) const {
  if (const auto balance = BalanceOf(item)) return this->*balance;
  const auto found = items.find(item);
  return found == items.end() ? 0 : found->second;
}

int64_t& Account::Holding(ItemKey item) {
  const auto balance = BalanceOf(item);
  // Indexing the map makes a zero entry for an item not held yet, so the caller can add to the
  // reference at once.
  return balance ? this->*balance : items[item];
}

bool Account::CanAfford(const Items& price) const {
  std::map<ItemKey, int64_t> spent;
  for (const ItemInfo& item : price) {
    int64_t& spent_so_far = spent[item.Key()];
    // Comparing with what is left avoids a sum that could overflow. Holding 10, a price of 6 and
    // then 5 of the same item leaves 4 for the second entry, so it fails.
    if (item.ItemCount < 0 || item.ItemCount > Count(item.Key()) - spent_so_far) return false;
    spent_so_far += item.ItemCount;
  }
  return true;
}

}  // namespace coral::sandbox
