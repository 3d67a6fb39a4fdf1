// The tables of hall-wide settings and of the games the hall can enter. Prices are in cents.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/value.h"
#include "content/tables/item_info.h"
#include "content/tables/table_helper.h"

namespace coral {

// clang-format off

// The settings of the hall, in one row.
struct TGlobal {
  CORAL_FIELDS(
    (int32_t, Id)
    (ValueList, RankWarheadItem)
    (int32_t, NicknameCost)
    (int32_t, VipWheelCost)
    (int32_t, GuildCreateUserLevelLimit)
    (int32_t, GuildCreateVipLevelLimit)
    (int32_t, GuildCreateDiamondCost)
    (std::vector<int32_t>, GuildNameLengthLimit)
    (int32_t, GuildModifyInfoCost)
    (std::vector<int32_t>, GuildUpgradeCostArray)  // from level 1 on
    (std::vector<int32_t>, GuildMemberLimitArray)  // from level 1 on
    (int32_t, GuildRedpacketMaxGrabCount)
    (int32_t, GuildRedpacketGrabNeedFishCount)
    (int32_t, GuildBagStoreItemVipLimit)
    (int32_t, GuildDefaultSetUserLevelLimit)
    (int32_t, GuildDefaultSetVIPLevelLimit)
    (std::vector<int32_t>, GuildBadge)  // the first is the default
    (int32_t, MonthCardPrice)
    (std::vector<ItemInfo>, MonthCardDailyRewards)
    (int32_t, FirstRechargePackagePrice)
    (std::vector<ItemInfo>, FirstRechargePackageRewards)
    (int32_t, ReliefGoldConditionLimit)  // relief is for players with less gold than this
    (int32_t, ReliefGoldFetchCountForVip0)
    (int32_t, ReliefGoldFetchCountForVip1)
    (ItemInfo, WelfarePigBrokenNeedItem)
    (int32_t, InvestCostRechargePrice)
    (std::vector<ItemInfo>, InvestCostRechargeRewards)
    (int32_t, GuildSwitch)
    (int32_t, GuildVIPLimit)
    (int32_t, AgentFeedbackPoint)
    (ValueList, RankRewardsForGold)  // an entry for each rewarded rank
    (ValueList, RankRewardsForWarhead)
    (int32_t, RankSwitch)  // not 0: closed
    (ValueList, MallAgentInfoList)
    (ValueList, CashOutConfig)
    (std::vector<ItemInfo>, RechargeByItemConfig)  // the count is the worth of one such item, in cents
    (int32_t, WarheadExchangeSwitch)  // 1: open
    (int64_t, WarheadExchangeFactor)
    (int32_t, RankClose)
    (int32_t, ArenaSwitch)  // not 0: closed
    (int32_t, BusinessmanGameSwitch)  // 1: businessmen may not play
    (int32_t, RunMode)  // not 0: purchases are priced in items
  )
};
using TGlobalHelper = TableHelper<TGlobal>;

// A game that can be brought up to date and entered. Of several matching rows the last holds.
struct THotUpdate {
  CORAL_FIELDS(
    (int32_t, Id)
    (int32_t, GameId)
    (std::string, NameCN)
    (std::string, NameEN)  // the folder of its content
    (std::string, Version)
    (std::string, Url)
    (int32_t, OpenFlag)
    (int32_t, GameGroupType)
    (int32_t, MarqueePos)
    (int32_t, ScreenOrientation)  // 2: portrait
    (int32_t, AutoUpdate)
    (int32_t, GamePlayId)
  )
};
using THotUpdateHelper = TableHelper<THotUpdate>;

// The switches of this edition of the client, in one row.
struct TServerControl {
  CORAL_FIELDS(
    (int32_t, Id)
    (std::vector<int32_t>, LoginType)  // the sign-in buttons: 1 WeChat, 2 phone, 3 guest
    (std::string, MainUI)
    (int32_t, GuildSwitch)  // 0 for everyone, 1 from a VIP level, otherwise hidden
    (std::string, SMSTemplate)
  )
};
using TServerControlHelper = TableHelper<TServerControl>;

// Not loaded.
struct TSensitiveWords {
  CORAL_FIELDS(
    (int32_t, Id)
  )
};
using TSensitiveWordsHelper = TableHelper<TSensitiveWords>;

// Not loaded.
struct TPrettyAccount {
  CORAL_FIELDS(
    (int32_t, Id)
  )
};
using TPrettyAccountHelper = TableHelper<TPrettyAccount>;

// clang-format on

// The one row of these tables. Both throw TableError when it is missing.
std::shared_ptr<TGlobal> GlobalRow(const TableSet& tables = ClientTables());
std::shared_ptr<TServerControl> ServerControlRow(const TableSet& tables = ClientTables());

// Null when there is no such game.
std::shared_ptr<THotUpdate> HotUpdateOfGame(int32_t game_id);
std::shared_ptr<THotUpdate> HotUpdateOfGroup(int32_t game_group_type);

}  // namespace coral
