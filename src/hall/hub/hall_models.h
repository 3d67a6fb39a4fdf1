// The hub's own views of the hall's features, built from replies and the tables: what the screens draw.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "content/tables/item_info.h"

namespace kxproto {
struct CLPFGuildInfo;
}  // namespace kxproto

namespace coral {

// A guild as the list and search screens show it.
struct GuildInfoData {
  int32_t id = 0;
  std::string name;
  std::string desc;
  int32_t icon = 0;  // a badge index
  int32_t level = 0;
  int32_t user_limit_level = 0;
  int32_t vip_limit_level = 0;
  int32_t allow_auto_join = 0;
  int32_t member_count = 0;
  int32_t member_limit = 0;
  int32_t president_id = 0;
  std::string president_name;
  int32_t join_flag = 0;  // 1 once the player has applied

  static GuildInfoData CreatGuild(const kxproto::CLPFGuildInfo& info, int32_t join_flag);
};

// A task or an achievement.
struct TaskInfo {
  static constexpr int32_t kTask = 1;
  static constexpr int32_t kAchievement = 2;

  int32_t main_type = kTask;
  int32_t id = 0;
  int32_t task_type = 0;  // 1 daily, 2 weekly; for an achievement its kind
  int64_t complete_num = 0;
  int32_t need_num = 0;
  std::string desc;
  std::vector<ItemInfo> rewards;
  bool complete_flag = false;  // its reward was fetched

  bool RewardWaits() const { return complete_num >= need_num && !complete_flag; }
};

// Tasks or achievements by their type or kind, then by id.
using TaskTable = std::map<int32_t, std::map<int32_t, TaskInfo>>;

// The activity points and the activity chests already opened.
struct ActiveInfo {
  int32_t daily_active_value = 0;
  int32_t weekly_active_value = 0;
  std::vector<int32_t> complete_id_list;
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

  int32_t number_length = 0;
  std::array<int32_t, kDigits> number_list{};
  std::array<int32_t, kDigits> box_state_list{};
  int32_t act_flag = 0;  // 1 once today's digit is drawn
  int32_t fetched_flag = kFinalLocked;
};

// The golden pig.
struct WelfarePigInfo {
  int64_t welfare = 0;
  uint32_t expire_time = 0;  // Unix seconds
  int32_t is_fetched = 0;
  int32_t is_broken = 0;
  int32_t broken_count = 0;  // successful searches since the last query
};

// The gun investment: tiers bought and rewards taken.
struct InvestGunInfo {
  int32_t max_recharge_id = 0;
  int32_t max_gun_value = 0;
  std::vector<int32_t> finished_list;
};

// The spending insurance.
struct InvestCostInfo {
  int32_t is_recharged = 0;
  int64_t total_cost = 0;
  std::vector<int32_t> finished_list;
};

}  // namespace coral
