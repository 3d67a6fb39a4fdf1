// Moves balances, items and experience, and tells the owner when they are online.
#pragma once

#include <cstdint>

#include "content/tables/table_set.h"
#include "sandbox/account.h"
#include "sandbox/events.h"
#include "sandbox/gate.h"

namespace coral::sandbox {

// No is for a change that the client applies by itself, from a reply, and would otherwise count twice.
enum class Notify { No, Yes };

// The numbers are those of the resource notice.
enum class Resource : int8_t { Diamonds = 1, Gold, BoundGold, Integral, Magic };

class Ledger {
 public:
  Ledger(const TableSet& tables, Gate& gate, Events& events) : tables_(tables), gate_(gate), events_(events) {}

  void Give(Account& account, const Items& items, Notify notify = Notify::Yes);
  // Takes all of the price, or answers false and takes nothing.
  [[nodiscard]] bool Take(Account& account, const Items& price, Notify notify = Notify::Yes);
  // Makes the holding exactly this.
  void Set(Account& account, ItemKey item, int64_t count);
  void Add(Account& account, Resource resource, int64_t delta, Notify notify = Notify::Yes);

  // Each level that is reached pays its rewards.
  void AddLevelExp(Account& account, int64_t exp);
  void AddVipExp(Account& account, int64_t exp);

 private:
  void Add(Account& account, ItemKey item, int64_t delta, Notify notify);

  const TableSet& tables_;
  Gate& gate_;
  Events& events_;
};

}  // namespace coral::sandbox
