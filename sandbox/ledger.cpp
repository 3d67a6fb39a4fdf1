/*
 * Changes an account's balances, items and experience, and pushes the new figures through the
 * gate. Give, Take and Set all come down to the item form of Add, which passes gold, diamonds and
 * integral on to the resource form. Level and VIP gains also publish events for other features.
 */
#include "sandbox/ledger.h"

#include "content/tables/progress_tables.h"
#include "net/protocol/platform/items.h"
#include "net/protocol/platform/player.h"
#include "sandbox/wire_items.h"

namespace coral::sandbox {
namespace {

// The array follows the order of Resource, which starts at 1: BoundGold is 3 and so picks index 2.
// A new resource needs its entry at the matching place.
int64_t& ResourceBalance(Account& account, Resource resource) {
  constexpr int64_t Account::*kBalances[] = {&Account::diamonds, &Account::gold, &Account::bound_gold,
                                             &Account::integral, &Account::magic};
  return account.*kBalances[static_cast<int>(resource) - static_cast<int>(Resource::Diamonds)];
}

}  // namespace

void Ledger::Give(Account& account, const Items& items, Notify notify) {
  for (const ItemInfo& item : items) Add(account, item.Key(), item.ItemCount, notify);
}

bool Ledger::Take(Account& account, const Items& price, Notify notify) {
  // Checked for the whole price before anything moves, so a price is never half taken.
  if (!account.CanAfford(price)) return false;
  for (const ItemInfo& item : price) Add(account, item.Key(), -item.ItemCount, notify);
  return true;
}

void Ledger::Set(Account& account, ItemKey item, int64_t count) {
  // Going from 8 to 5 adds -3. An unchanged count gives 0 and sends no notice.
  Add(account, item, count - account.Count(item), Notify::Yes);
}

void Ledger::Add(Account& account, Resource resource, int64_t delta, Notify notify) {
  const int64_t balance = ResourceBalance(account, resource) += delta;
  if (notify == Notify::No || delta == 0) return;
  gate_.Push(account, CLPFResChangedNtf{static_cast<int8_t>(resource), balance, delta});
}

void Ledger::Add(Account& account, ItemKey item, int64_t delta, Notify notify) {
  if (item == kGoldItem) return Add(account, Resource::Gold, delta, notify);
  if (item == kDiamondItem) return Add(account, Resource::Diamonds, delta, notify);
  if (item == kIntegralItem) return Add(account, Resource::Integral, delta, notify);

  const int64_t count = account.Holding(item) += delta;
  if (notify == Notify::No || delta == 0) return;
  gate_.Push(account, CLPFItemCountChangeNtf{.items = ToWire({ItemInfo::Of(item, count)})});
}

// level_exp counts from the current level, so each step subtracts its cost. With 90 held, 200
// gained and steps of 100 and 150, two levels are reached and 40 remains. Past the last row the
// rest just accumulates.
void Ledger::AddLevelExp(Account& account, int64_t exp) {
  account.level_exp += exp;
  while (const auto next = tables_.Get<TUserLevel>().GetRow(account.level + 1)) {
    if (account.level_exp < next->NeedExp) break;
    account.level_exp -= next->NeedExp;
    account.level = next->Id;
    Give(account, next->Rewards);
    gate_.Push(account, CLPFLevelUpNtf{.level = account.level, .reward_array = ToWire(next->Rewards)});
    events_.Publish(account, LevelReached{account.level});
  }
  gate_.Push(account, CLPFLevelExpChangedNtf{account.level_exp});
}

// Unlike level_exp, vip_exp is a running total that is not spent. One gain can skip several levels
// and publishes only the last one reached. The level is never lowered.
void Ledger::AddVipExp(Account& account, int64_t exp) {
  account.vip_exp += exp;
  const auto reached = tables_.Get<TVIP>().LastWhere([&](const TVIP& row) { return row.VIP <= account.vip_exp; });
  const bool rises = reached && reached->Level > account.vip_level;
  if (rises) account.vip_level = reached->Level;
  gate_.Push(account, CLPFVipExpChangedNtf{account.vip_level, account.vip_exp});
  if (rises) events_.Publish(account, VipLevelReached{account.vip_level});
}

}  // namespace coral::sandbox
