// Every account. None is ever removed, so a reference to one lasts as long as the sandbox.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "base/random.h"
#include "content/tables/table_set.h"
#include "sandbox/account.h"

namespace coral::sandbox {

// Lower ids are the room's robots to the client.
inline constexpr int32_t kFirstUserId = 1'000'001;
inline constexpr int32_t kFirstBystanderId = 2'000'001;
inline constexpr int kBystanderCount = 40;

// What a new player has: enough to try everything.
inline constexpr int64_t kStartingGold = 5'000'000;
inline constexpr int64_t kStartingDiamonds = 5'000;
inline constexpr int64_t kStartingIntegral = 2'000 * 10'000;
inline constexpr int64_t kStartingItemCount = 200;
inline constexpr int64_t kStartingWarheadCount = 20;
inline constexpr int32_t kStartingLevel = 10;
inline constexpr int32_t kStartingVipLevel = 3;
inline constexpr int64_t kStartingGunValue = 1'000;

class Roster {
 public:
  Roster(const TableSet& tables, Random& random);

  // Null for an id that nobody has.
  Account* Find(int32_t user_id);
  std::deque<Account>& All() { return accounts_; }
  // The made-up players, by ascending id.
  std::vector<Account*> Bystanders();

  // The account that the next newcomer will get, for a test to arrange.
  Account& Newcomer();
  // Hands that account out.
  Account& Enrol();

 private:
  Account& Add(int32_t user_id, int32_t level, int32_t vip_level);
  void AddBystander(int index, Random& random);

  const TableSet& tables_;
  std::deque<Account> accounts_;
  int32_t next_user_id_ = kFirstUserId;
};

}  // namespace coral::sandbox
