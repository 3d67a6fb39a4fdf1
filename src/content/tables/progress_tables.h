// The tables of a player's progress: levels, VIP levels, tasks, achievements and the sign-in calendar.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/value.h"
#include "content/tables/item_info.h"
#include "content/tables/table_helper.h"

namespace coral {

// clang-format off

struct TUserLevel {
  CORAL_FIELDS(
    (int32_t, Id)
    (int64_t, NeedExp)  // completes the level before this one
    (int64_t, Gold)
    (int64_t, Diamond)
    (std::vector<ItemInfo>, Rewards)
  )
};
using TUserLevelHelper = TableHelper<TUserLevel>;

struct TVIP {
  CORAL_FIELDS(
    (int32_t, Id)
    (int32_t, Level)
    (int32_t, GunID)
    (std::vector<std::string>, Describe)  // language keys
    (int32_t, VIP)  // the VIP experience that reaches the level
    (std::vector<std::string>, VIPRightIcon)
    (int32_t, VIPDivide)  // the cannons that the clone item adds
    (double, VIPRage)  // the fire-rate factor of the rage item
    (std::vector<std::string>, VIPRightDesc)  // a language key for each icon
  )
};
using TVIPHelper = TableHelper<TVIP>;

// A slot of the VIP wheel.
struct TVipWheel {
  CORAL_FIELDS(
    (int32_t, Id)
    (ItemInfo, Item)
  )
};
using TVipWheelHelper = TableHelper<TVipWheel>;

struct TTask {
  CORAL_FIELDS(
    (int32_t, Id)
    (std::string, TaskName)
    (std::string, Description)
    (int32_t, TaskType)  // 1 daily, 2 weekly
    (int32_t, Kind)
    (int32_t, NeedNum)
    (std::vector<ItemInfo>, Rewards)
    (int32_t, Active)  // the activity points it gives
  )
};
using TTaskHelper = TableHelper<TTask>;

// An activity chest.
struct TTaskActive {
  CORAL_FIELDS(
    (int32_t, Id)
    (int32_t, ActiveType)  // 1 daily, 2 weekly
    (int32_t, NeedActive)
    (std::vector<ItemInfo>, Rewards)
  )
};
using TTaskActiveHelper = TableHelper<TTaskActive>;

// An achievement. Those of one kind share their progress.
struct TTaskAchieve {
  CORAL_FIELDS(
    (int32_t, Id)
    (std::string, Name)
    (std::string, Description)
    (int32_t, Kind)
    (int32_t, NeedNum)
    (std::vector<ItemInfo>, Rewards)
  )
};
using TTaskAchieveHelper = TableHelper<TTaskAchieve>;

// A day of the sign-in calendar.
struct TSignIn {
  CORAL_FIELDS(
    (int32_t, Id)
    (int32_t, Day)
    (int32_t, ItemId)
    (int32_t, ItemSubId)
    (int32_t, ItemNum)
  )
};
using TSignInHelper = TableHelper<TSignIn>;

// Not loaded.
struct TDailyTask {
  CORAL_FIELDS(
    (int32_t, Id)
    (std::string, TaskName)
    (int32_t, TaskNum)
    (int32_t, TaskType)
    (int32_t, ItemId)
    (int32_t, ItemSubId)
    (int32_t, ItemNum)
    (int32_t, active)
  )
};
using TDailyTaskHelper = TableHelper<TDailyTask>;

// Not loaded.
struct TWelfarePig {
  CORAL_FIELDS(
    (int32_t, Id)
    (int32_t, SubId)
  )
};
using TWelfarePigHelper = TableHelper<TWelfarePig>;

// clang-format on

}  // namespace coral
