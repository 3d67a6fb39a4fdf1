/*
 * Decides what the warehouse screens may do and how a journal line reads. The functions keep no
 * state; the item table is the one outside source, looked up by Donatable and Describe. The
 * warehouse screen filters the player's items through Donatable, then asks DonationOf or HandOutOf
 * at a tap and turns the answer into a toast or a dialog.
 */
#include "social/guild_warehouse_rules.h"

#include <algorithm>

#include "base/format.h"
#include "base/text.h"
#include "content/tables/item_table.h"
#include "framework/core/time_helper.h"
#include "net/protocol/platform/guild.h"
#include "net/protocol/platform/guild_benefits.h"
#include "social/guild_rules.h"

namespace coral::guild_warehouse_rules {
namespace {

constexpr int32_t kInWarehouse = 1;
constexpr int8_t kReward = 2;
constexpr uint64_t kMillisecondsPerSecond = 1'000;

}  // namespace

std::vector<ItemInfo> Donatable(const std::vector<ItemInfo>& held) {
  std::vector<ItemInfo> items;
  for (const ItemInfo& item : held) {
    const auto row = ItemRow(item.Key());
    // An item without a row in the table is left out, just as one the table keeps from the
    // warehouse.
    if (row && row->WarehouseView == kInWarehouse) items.push_back(item);
  }
  return items;
}

Donation DonationOf(int64_t month_card_days, int32_t vip_level, int32_t vip_limit, int64_t held, int64_t group) {
  if (month_card_days <= 0) return Donation::NoMonthCard;
  if (vip_level < vip_limit) return Donation::VipTooLow;
  // Exactly one group is enough: with a group of 10, 10 held passes and 9 does not. A group of 0
  // lets through any count from 0 up.
  if (held < group) return Donation::TooFew;
  return Donation::Allowed;
}

HandOut HandOutOf(int64_t count, int32_t job) {
  // Tested before the job, so a tap on an empty cell stays silent for members too.
  if (count <= 0) return HandOut::Nothing;
  return guild_rules::IsChairman(job) ? HandOut::Allowed : HandOut::NotChairman;
}

bool StoreCountsShown(int32_t job) { return guild_rules::IsChairman(job); }

std::optional<std::vector<kxproto::CLPFGuildMember>> Search(const std::vector<kxproto::CLPFGuildMember>& members,
                                                            const std::string& text) {
  const std::optional<int32_t> id = ParseInt(text);
  if (!id) return std::nullopt;
  // An exact match is needed before the partial ones count. Among 12, 123 and 312, "12" finds all
  // three, but "31" finds nothing, as no member has that id.
  if (std::ranges::none_of(members, [&](const auto& member) { return member.user_id == *id; })) return std::nullopt;
  std::vector<kxproto::CLPFGuildMember> found;
  for (const auto& member : members) {
    if (Contains(std::to_string(member.user_id), text)) found.push_back(member);
  }
  return found;
}

std::string Describe(const kxproto::CLPFGuildBagLog& line) {
  const std::string when =
      time_helper::ConvertToFormat(uint64_t{line.timestamp} * kMillisecondsPerSecond, "yyyy-MM-dd   HH:mm:ss");
  const auto row = ItemRow({line.item_id, line.item_sub_id});
  // An unknown item leaves an empty name, and the line is still written.
  const std::string item = row ? row->Name : "";
  // A line of any other type reads as a donation.
  if (line.type == kReward) {
    return Format("{0}\n{1}(UID:{2})表现积极，获得公会奖励“{3}”*{4}", when, line.nickname, line.user_id, item,
                  line.item_count);
  }
  return Format("{0}\n{1}(UID:{2})为公会捐献了“{3}”*{4}，大家向他学习！", when, line.nickname, line.user_id, item,
                line.item_count);
}

}  // namespace coral::guild_warehouse_rules
