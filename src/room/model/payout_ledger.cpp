/*
 * Keeps one entry per unpaid catch in the order they were owed. Each way of settling removes the
 * entries it reports, so a debt settled by its id is no longer there for its owner's settling or
 * for the settling of all, and the other way round.
 */
#include "room/model/payout_ledger.h"

#include <algorithm>

#include "base/saturating.h"

namespace coral {
namespace {

Payout Sum(Payout a, Payout b) {
  return {.gold = SaturatingAdd(a.gold, b.gold), .integral = SaturatingAdd(a.integral, b.integral)};
}

}  // namespace

// Ids count up from 1 and are not reused after a settling, so a late call with an old id cannot
// hit a newer debt.
PayoutLedger::Id PayoutLedger::Owe(int32_t owner, Payout payout) {
  if (payout.Empty()) return kNone;
  debts_.push_back({.id = ++last_id_, .owner = owner, .payout = payout});
  return last_id_;
}

std::optional<PayoutLedger::Settled> PayoutLedger::Settle(Id id) {
  const auto found = std::ranges::find(debts_, id, &Debt::id);
  if (id == kNone || found == debts_.end()) return std::nullopt;
  const Settled settled{.owner = found->owner, .payout = found->payout};
  debts_.erase(found);
  return settled;
}

std::optional<PayoutLedger::Settled> PayoutLedger::SettleOwner(int32_t owner) {
  // Summed before the erase, which removes the debts the sum is made of.
  const Payout owed = Owed(owner);
  if (std::erase_if(debts_, [owner](const Debt& debt) { return debt.owner == owner; }) == 0) return std::nullopt;
  return Settled{.owner = owner, .payout = owed};
}

std::vector<PayoutLedger::Settled> PayoutLedger::SettleAll() {
  std::vector<Settled> settled;
  for (const Debt& debt : debts_) {
    // Debts of 100 to owner 7, 50 to owner 9 and 20 to owner 7 come out as 120 for 7, then 50 for
    // 9.
    const auto same = std::ranges::find(settled, debt.owner, &Settled::owner);
    if (same == settled.end()) {
      settled.push_back({.owner = debt.owner, .payout = debt.payout});
    } else {
      same->payout = Sum(same->payout, debt.payout);
    }
  }
  debts_.clear();
  return settled;
}

Payout PayoutLedger::Owed(int32_t owner) const {
  Payout owed;
  for (const Debt& debt : debts_) {
    if (debt.owner == owner) owed = Sum(owed, debt.payout);
  }
  return owed;
}

}  // namespace coral
