// What the guild's warehouse decides: which of the player's items may be given to it and when, who hands its items
// out and to whom a typed id narrows the members, and how a line of its journal reads.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/tables/item_info.h"

namespace kxproto {
struct CLPFGuildBagLog;
struct CLPFGuildMember;
}  // namespace kxproto

namespace coral::guild_warehouse_rules {

// The items held that the item table lets into the warehouse, in the order held.
std::vector<ItemInfo> Donatable(const std::vector<ItemInfo>& held);

// A donation, checked in this order: a month card running, the VIP level the table asks for, and at least one group
// of the item.
enum class Donation { Allowed, NoMonthCard, VipTooLow, TooFew };
Donation DonationOf(int64_t month_card_days, int32_t vip_level, int32_t vip_limit, int64_t held, int64_t group);

// A tap on the store: nothing for an empty cell, and only the chairman hands out.
enum class HandOut { Nothing, NotChairman, Allowed };
HandOut HandOutOf(int64_t count, int32_t job);
// Whether the store's counts show: to the chairman alone, who hands them out.
bool StoreCountsShown(int32_t job);

// The members whose id contains the text, once one has exactly that id; nothing when none has.
std::optional<std::vector<kxproto::CLPFGuildMember>> Search(const std::vector<kxproto::CLPFGuildMember>& members,
                                                            const std::string& text);

// A journal line: when, who, and what was donated (type 1) or received as a reward (type 2).
std::string Describe(const kxproto::CLPFGuildBagLog& line);

}  // namespace coral::guild_warehouse_rules
