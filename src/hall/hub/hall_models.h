// The hub's own views of the hall's features, built from replies and the tables: what the screens draw.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "content/tables/item_info.h"

namespace KXPROTO {
struct CLPFGuildInfo;
}  // namespace KXPROTO

namespace coral {

// A guild as the list and search screens show it.
struct GuildInfoData {
  int32_t Id = 0;
  std::string Name;
  std::string Desc;
  int32_t Icon = 0;  // a badge index
  int32_t Level = 0;
  int32_t UserLimitLevel = 0;
  int32_t VIPLimitLevel = 0;
  int32_t AllowAutoJoin = 0;
  int32_t MemberCount = 0;
  int32_t MemberLimit = 0;
  int32_t PresidentId = 0;
  std::string PresidentName;
  int32_t JoinFlag = 0;  // 1 once the player has applied

  static GuildInfoData CreatGuild(const KXPROTO::CLPFGuildInfo& info, int32_t join_flag);
};

// A task or an achievement.
struct TaskInfo {
  static constexpr int32_t kTask = 1;
  static constexpr int32_t kAchievement = 2;

  int32_t MainType = kTask;
  int32_t Id = 0;
  int32_t TaskType = 0;  // 1 daily, 2 weekly; for an achievement its kind
  int64_t CompleteNum = 0;
  int32_t NeedNum = 0;
  std::string Desc;
  std::vector<ItemInfo> Rewards;
  bool CompleteFlag = false;  // its reward was fetched

  bool RewardWaits() const { return CompleteNum >= NeedNum && !CompleteFlag; }
};

// Tasks or achievements by their type or kind, then by id.
using TaskTable = std::map<int32_t, std::map<int32_t, TaskInfo>>;

// The activity points and the activity chests already opened.
struct ActiveInfo {
  int32_t DailyActiveValue = 0;
  int32_t WeeklyActiveValue = 0;
  std::vector<int32_t> CompleteIdList;
};

// The lucky number: seven digits drawn one a day, with a box for each.
struct ShakeNumberInfo {
  static constexpr int kDigits = 7;
  static constexpr int32_t kBoxOpenable = 0;
  static constexpr int32_t kBoxOpened = 1;
  static constexpr int32_t kBoxLocked = 2;
  static constexpr int32_t kFinalFetchable = 0;
  static constexpr int32_t kFinalFetched = 1;
  static constexpr int32_t kFinalLocked = 2;

  int32_t NumberLength = 0;
  std::array<int32_t, kDigits> NumberList{};
  std::array<int32_t, kDigits> BoxStateList{};
  int32_t ActFlag = 0;  // 1 once today's digit is drawn
  int32_t FetchedFlag = kFinalLocked;
};

// The golden pig.
struct WelfarePigInfo {
  int64_t Welfare = 0;
  uint32_t ExpireTime = 0;  // Unix seconds
  int32_t IsFetched = 0;
  int32_t IsBroken = 0;
  int32_t BrokenCount = 0;  // successful searches since the last query
};

// The gun investment: tiers bought and rewards taken.
struct InvestGunInfo {
  int32_t MaxRechargeId = 0;
  int32_t MaxGunValue = 0;
  std::vector<int32_t> FinishedList;
};

// The spending insurance.
struct InvestCostInfo {
  int32_t IsRecharged = 0;
  int64_t TotalCost = 0;
  std::vector<int32_t> FinishedList;
};

}  // namespace coral
