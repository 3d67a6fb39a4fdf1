/*
 * Makes the sandbox's accounts and finds them again. The constructor creates the bystanders,
 * drawing their details from the random source it is given. Bystanders and newcomers alike go
 * through Add, which fills an account from the VIP, gun forge and item tables. Newcomer prepares
 * the next player's account without using up its id; Enrol returns that account and moves the id
 * on. Add appends to a deque, which leaves earlier accounts where they are, so the pointers handed
 * out stay good.
 */
#include "sandbox/roster.h"

#include <algorithm>
#include <array>

#include "base/format.h"
#include "content/tables/item_table.h"
#include "content/tables/progress_tables.h"
#include "content/tables/room_tables.h"

namespace coral::sandbox {
namespace {

constexpr int kRosterHeadCount = 12;
constexpr std::array kNameStarts = {"深海", "追浪", "珊瑚", "快乐", "幸运", "无敌", "月光", "黄金"};
constexpr std::array kNameEnds = {"猎手", "船长", "小丑鱼", "渔夫", "海豚"};
static_assert(kNameStarts.size() * kNameEnds.size() == kBystanderCount, "each bystander has a name of their own");

}  // namespace

Roster::Roster(const TableSet& tables, Random& random) : tables_(tables) {
  for (int index = 0; index < kBystanderCount; ++index) AddBystander(index, random);
}

Account* Roster::Find(int32_t user_id) {
  const auto found = std::ranges::find(accounts_, user_id, &Account::user_id);
  return found == accounts_.end() ? nullptr : &*found;
}

std::vector<Account*> Roster::Bystanders() {
  std::vector<Account*> bystanders;
  for (Account& account : accounts_) {
    if (account.is_bystander) bystanders.push_back(&account);
  }
  return bystanders;
}

Account& Roster::Newcomer() {
  // Until Enrol moves the id on, repeated calls come back to this account, so whatever was
  // arranged on it is still there for the player who gets it.
  if (Account* waiting = Find(next_user_id_)) return *waiting;
  Account& account = Add(next_user_id_, kStartingLevel, kStartingVipLevel);
  account.nickname = Format("炮手{0}", account.user_id);
  return account;
}

Account& Roster::Enrol() {
  Account& account = Newcomer();
  ++next_user_id_;
  return account;
}

Account& Roster::Add(int32_t user_id, int32_t level, int32_t vip_level) {
  Account& account = accounts_.emplace_back();
  account.user_id = user_id;
  account.head = 1;
  account.level = level;
  account.gold = kStartingGold;
  account.diamonds = kStartingDiamonds;
  account.integral = kStartingIntegral;
  // A level without a row of its own falls back to the last row at or below it. With no such row
  // the VIP fields keep their defaults.
  if (const auto vip = tables_.Get<TVIP>().LastWhere([&](const TVIP& row) { return row.Level <= vip_level; })) {
    account.vip_level = vip->Level;
    account.vip_exp = vip->VIP;
  }
  // Later rows overwrite earlier ones, so ending on the largest value within the limit relies on
  // the rows rising by GunValue.
  for (const auto& step : tables_.Get<TFishGunForge>().Rows()) {
    if (step->GunValue <= kStartingGunValue) account.max_gun_value = step->GunValue;
  }
  for (const auto& row : tables_.Get<TItem>().Rows()) {
    const ItemKey item{row->Id, row->SubId};
    if (item.id == kCurrencyGroup && item != kTicketItem) continue;
    const int64_t count = IsWarhead(item) ? kStartingWarheadCount : kStartingItemCount;
    // A LimitCount of 0 or less is no cap. With a cap of 50, 200 of a plain item become 50, while
    // 20 warheads stay 20.
    account.items[item] = row->LimitCount > 0 ? std::min<int64_t>(count, row->LimitCount) : count;
  }
  return account;
}

void Roster::AddBystander(int index, Random& random) {
  const int level = random.Range(5, 50);
  Account& account = Add(kFirstBystanderId + index, level, random.Range(0, 10));
  account.is_bystander = true;
  // Both lists advance together. Their lengths, 8 and 5, share no factor, so the pairs repeat only
  // after 40 indexes: index 9 takes start 1 and end 4, "追浪海豚".
  account.nickname = std::string(kNameStarts[index % kNameStarts.size()]) + kNameEnds[index % kNameEnds.size()];
  account.gender = random.Range(1, 3);
  account.head = random.Range(1, kRosterHeadCount);
  account.gold = int64_t{random.Range(500, 90'000)} * 1'000;
  for (auto& [item, count] : account.items) count = random.Range(0, static_cast<int>(count) * 3);
}

}  // namespace coral::sandbox
