// The warehouse's rules at their edges: what may be given to it and when, who hands out, the members a typed id
// finds, and the journal's lines.
#include "social/guild_warehouse_rules.h"

#include <gtest/gtest.h>

#include "base/format.h"
#include "content/tables/item_table.h"
#include "framework/core/time_helper.h"
#include "net/protocol/platform/guild.h"
#include "net/protocol/platform/guild_benefits.h"

namespace coral {
namespace {

using guild_warehouse_rules::Donation;
using guild_warehouse_rules::HandOut;
using kxproto::CLPFGuildBagLog;
using kxproto::CLPFGuildMember;

TEST(WarehouseRules, OnlyTheItemsTheTableLetsInMayBeGiven) {
  TItemHelper::LoadData({TItem{.Id = 1, .SubId = 6, .WarehouseView = 1}, TItem{.Id = 1, .SubId = 7, .WarehouseView = 0},
                         TItem{.Id = 2, .SubId = 1, .WarehouseView = 2}});
  // {1, 7} has view 0, {2, 1} has view 2 and {3, 3} has no table entry, so these three drop out
  // and only a view of 1 passes. Both rows of {1, 6} stay, in the order held: neither a repeated
  // item nor a count of zero is filtered out here.
  const std::vector<ItemInfo> held = {{1, 7, 5}, {1, 6, 3}, {2, 1, 9}, {3, 3, 4}, {1, 6, 0}};
  EXPECT_EQ(guild_warehouse_rules::Donatable(held), (std::vector<ItemInfo>{{1, 6, 3}, {1, 6, 0}}));
  EXPECT_TRUE(guild_warehouse_rules::Donatable({}).empty());
}

TEST(WarehouseRules, ADonationNeedsAMonthCardTheVipLevelAndOneGroup) {
  struct Case {
    int64_t card_days;
    int32_t vip;
    int64_t held, group;
    Donation donation;
  };
  // Where several conditions fail, the month card is named first, then the VIP level, then the
  // amount: {0, 0, 0, 10} fails all three and gives NoMonthCard, {30, 2, 0, 10} fails the last two
  // and gives VipTooLow. The limits themselves pass, as one day, VIP 3 and 10 of 10 show, and a
  // group of 0 is met by holding 0.
  for (const Case& c : {Case{1, 3, 10, 10, Donation::Allowed}, Case{1, 3, 9, 10, Donation::TooFew},
                        Case{1, 3, 11, 10, Donation::Allowed}, Case{0, 3, 10, 10, Donation::NoMonthCard},
                        Case{-1, 9, 99, 1, Donation::NoMonthCard}, Case{1, 2, 10, 10, Donation::VipTooLow},
                        Case{1, 4, 10, 10, Donation::Allowed}, Case{0, 0, 0, 10, Donation::NoMonthCard},
                        Case{30, 2, 0, 10, Donation::VipTooLow}, Case{1, 3, 0, 0, Donation::Allowed}}) {
    SCOPED_TRACE(testing::Message() << c.card_days << " days, VIP" << c.vip << ", " << c.held << " of " << c.group);
    EXPECT_EQ(guild_warehouse_rules::DonationOf(c.card_days, c.vip, 3, c.held, c.group), c.donation);
  }
}

TEST(WarehouseRules, OnlyTheChairmanHandsOutAndSeesTheCounts) {
  EXPECT_EQ(guild_warehouse_rules::HandOutOf(1, 1), HandOut::Allowed);
  EXPECT_EQ(guild_warehouse_rules::HandOutOf(1, 2), HandOut::NotChairman);
  // A first argument of zero or less is answered before the second is looked at, so (0, 2) gives
  // Nothing and not NotChairman.
  EXPECT_EQ(guild_warehouse_rules::HandOutOf(0, 1), HandOut::Nothing);
  EXPECT_EQ(guild_warehouse_rules::HandOutOf(-1, 1), HandOut::Nothing);
  EXPECT_EQ(guild_warehouse_rules::HandOutOf(0, 2), HandOut::Nothing);
  EXPECT_TRUE(guild_warehouse_rules::StoreCountsShown(1));
  EXPECT_FALSE(guild_warehouse_rules::StoreCountsShown(0));
  EXPECT_FALSE(guild_warehouse_rules::StoreCountsShown(2));
}

TEST(WarehouseRules, TheJournalTellsDonationsFromRewards) {
  TItemHelper::LoadData({TItem{.Id = 1, .SubId = 8, .Name = "黄金弹头"}});
  // The count is above 4,294,967,295, so a 32-bit step on its way into the text would change the
  // digits.
  const CLPFGuildBagLog given{.user_id = 2000001,
                              .nickname = "月光渔夫",
                              .type = 2,
                              .item_id = 1,
                              .item_sub_id = 8,
                              .item_count = 5'000'000'000,
                              .timestamp = 0};
  const std::string time = time_helper::ConvertToFormat(0, "yyyy-MM-dd   HH:mm:ss");
  EXPECT_EQ(guild_warehouse_rules::Describe(given),
            time + "\n月光渔夫(UID:2000001)表现积极，获得公会奖励“黄金弹头”*5000000000");
  CLPFGuildBagLog donated = given;
  donated.type = 1;
  EXPECT_EQ(guild_warehouse_rules::Describe(donated),
            time + "\n月光渔夫(UID:2000001)为公会捐献了“黄金弹头”*5000000000，大家向他学习！");
  CLPFGuildBagLog later = donated;
  // The log counts in seconds and the helper in milliseconds, so 86'400 here must read as
  // 86'400'000 there; a timestamp of 0 cannot show that. Sub id 9 has no table entry, so the name
  // between the quotes is empty while the rest of the line stays.
  later.timestamp = 86'400;
  later.item_sub_id = 9;
  EXPECT_EQ(guild_warehouse_rules::Describe(later),
            time_helper::ConvertToFormat(86'400'000, "yyyy-MM-dd   HH:mm:ss") +
                "\n月光渔夫(UID:2000001)为公会捐献了“”*5000000000，大家向他学习！");
}

TEST(WarehouseRules, ThePickerSearchesOnlyForAnIdThatAMemberHas) {
  const std::vector<CLPFGuildMember> members = {{.user_id = 123}, {.user_id = 1234}, {.user_id = 555}};
  struct Case {
    const char* text;
    std::optional<std::vector<int32_t>> found;
  };
  // The typed number has to be some member's whole id before anything is found; "123" then also
  // brings 1234, which begins with it. "12" begins two ids but is neither, so it finds nothing, as
  // do text that is no number and 99999999999, which does not fit in 32 bits.
  for (const Case& each :
       {Case{"123", std::vector<int32_t>{123, 1234}}, Case{"555", std::vector<int32_t>{555}}, Case{"12", std::nullopt},
        Case{"12a", std::nullopt}, Case{"", std::nullopt}, Case{"99999999999", std::nullopt}}) {
    SCOPED_TRACE(each.text);
    const auto found = guild_warehouse_rules::Search(members, each.text);
    // A mismatch ends the test here, so *each.found below is read only when both sides hold a
    // value.
    ASSERT_EQ(found.has_value(), each.found.has_value());
    if (!found) continue;
    std::vector<int32_t> ids;
    for (const auto& member : *found) ids.push_back(member.user_id);
    EXPECT_EQ(ids, *each.found);
  }
}

}  // namespace
}  // namespace coral
