// The tables that set up a fishing room: rooms, cannons, gun values, matches, the bonus pool and paths.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/value.h"
#include "content/tables/item_info.h"
#include "content/tables/table_helper.h"

namespace coral {

enum class EnumFishingRoomType { Common = 1, FreeMatch, RewardMatch, Energy };
enum class EnumFishingMatchType { FreeMatch = 1, RewardMatch };

// clang-format off

// A cell [x, y, z].
struct TablePoint {
  CORAL_FIELDS(
    (float, x)
    (float, y)
    (float, z)
  )
};

// The terms of entry of a match room.
struct MatchRules {
  CORAL_FIELDS(
    (int32_t, free_matches)  // a day
    (int32_t, extra_matches)  // after those, or -1 for no limit
    (int32_t, extra_match_cost)
    (int32_t, reserved)
    (int32_t, bonus_step)  // per cent more for each extra match
    (int32_t, bonus_cap)  // per cent
    (int32_t, daily_reward_integral)  // what the first match of a day must exceed
    (int32_t, daily_reward)
  )
};

struct TFishRoom {
  CORAL_FIELDS(
    (int32_t, Id)
    (EnumFishingRoomType, Type)
    (std::string, RoomName)
    (int32_t, PasswordRoom)  // 1: takes a password
    (int64_t, Unlock)  // the gun value a player must have unlocked
    (int64_t, MinGun)
    (int64_t, MaxGun)
    (int64_t, LimitMinCurrency)  // the gold a player must hold
    (std::string, OpenTime)
    (MatchRules, extraParams)
    (int32_t, ViewAngle)  // 1 flat, otherwise tilted
  )
};
using TFishRoomHelper = TableHelper<TFishRoom>;

// The settings of every room, in one row.
struct TFishGlobal {
  CORAL_FIELDS(
    (int32_t, Id)
    (ItemInfo, ForgeSuccessNeed)  // makes a forge certain
    (std::vector<TablePoint>, ForgeItemPos)
    (ItemInfo, MatchTopWeekReward)
    (int64_t, EnergyAddDegreeForCost)
    (int64_t, EnergyAddDegreeForKillFish)
    (int64_t, EnergyCostDegreeForShoot)  // a laser shot costs this times the gun value
    (int64_t, EnergyMaxValueDegree)
    (int32_t, BonusNeedFishCount)
    (int32_t, BulletLimit)
    (std::vector<double>, BulletRate)  // shots a second: [normal, penetrating]
    (std::vector<double>, BulletSpeed)  // [screen units a millisecond, factor for penetrating bullets]
    (int32_t, IsAutoGun)  // 1: automatic fire needs no month card
  )
};
using TFishGlobalHelper = TableHelper<TFishGlobal>;

// A cannon skin.
struct TFishGun {
  CORAL_FIELDS(
    (int32_t, Id)
    (std::string, Name)
    (int32_t, Star)
    (int32_t, VIP)
    (std::string, Model)
    (int32_t, UnlockType)  // 1 VIP level, 2 month card, 3 VIP level or gun value
    (int32_t, UnlockValue)  // the VIP level
    (int32_t, UnlockForge)  // the FishGunForge row of the gun value
  )
};
using TFishGunHelper = TableHelper<TFishGun>;

// A step of the ladder of gun values. Ids are consecutive.
struct TFishGunForge {
  CORAL_FIELDS(
    (int32_t, Id)
    (int64_t, GunValue)
    (int32_t, DiamondNeed)
    (std::vector<ItemInfo>, ItemNeed)
    (int32_t, CoinGet)
    (double, AddPoints)  // the prize-match bonus, as a fraction
    (int32_t, UpgradeJudge)  // 0 unlocked with diamonds, 1 forged
  )
};
using TFishGunForgeHelper = TableHelper<TFishGunForge>;

// A step of the ladder of energy rooms. Ids are consecutive.
struct TFishEnergyGunValue {
  CORAL_FIELDS(
    (int32_t, Id)
    (int64_t, EnergyGunValue)
  )
};
using TFishEnergyGunValueHelper = TableHelper<TFishEnergyGunValue>;

// The reward of a band of ranks in a match.
struct TFishMatch {
  CORAL_FIELDS(
    (int32_t, Id)
    (EnumFishingMatchType, MatchType)
    (int32_t, RankMin)
    (int32_t, RankMax)
    (int32_t, ItemId)
    (int32_t, ItemSubId)
    (int32_t, ItemNum)
  )
};
using TFishMatchHelper = TableHelper<TFishMatch>;

// A level of the bonus-pool draw.
struct TFishBonusLevel {
  CORAL_FIELDS(
    (int32_t, Id)
    (int64_t, NeedBonusPool)
    (std::string, PoolTypeName)
  )
};
using TFishBonusLevelHelper = TableHelper<TFishBonusLevel>;

// A card of the draw at the level `Id`.
struct TFishBonusReward {
  CORAL_FIELDS(
    (int32_t, Id)
    (int32_t, SubId)
    (ItemInfo, Item)
  )
};
using TFishBonusRewardHelper = TableHelper<TFishBonusReward>;

struct TPathName {
  CORAL_FIELDS(
    (int32_t, Id)
    (std::string, name)  // the key of its way points
  )
};
using TPathNameHelper = TableHelper<TPathName>;

// A cell [x, y, z], in units of the room's 1920 x 1080 stage from its middle, y up.
struct WayPoint {
  CORAL_FIELDS(
    (int32_t, x)
    (int32_t, y)
    (int32_t, z)
  )
};

struct TPathWayPoints {
  CORAL_FIELDS(
    (int32_t, Id)
    (std::string, key)
    (double, length)
    (std::vector<WayPoint>, points)
  )
};
using TPathWayPointsHelper = TableHelper<TPathWayPoints>;

// clang-format on

}  // namespace coral
