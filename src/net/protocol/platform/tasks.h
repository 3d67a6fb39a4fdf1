// Daily and weekly tasks, activity rewards, achievements and the novice guide.
#pragma once

#include "net/protocol/platform/item_info.h"
#include "net/protocol/wire_types.h"

namespace kxproto {

// Named ahead by the requests that they answer.
struct CLPFTaskQueryAck;
struct CLPFTaskFetchTaskRewardsAck;
struct CLPFTaskFetchActiveRewardsAck;
struct CLPFTaskAchieveQueryInfoAck;
struct CLPFTaskAchieveFetchRewardAck;
struct CLPFGuideDataQueryAck;

// clang-format off
struct CLPFTaskQueryReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 96;
  using Ack = CLPFTaskQueryAck;
  CORAL_FIELDS()
};

// Progress is 64 bits wide while the id is 32, so do not narrow achieve_num when comparing it with
// NeedNum.
struct CLPFTaskInfo {
  CORAL_FIELDS(
    (int32_t, task_id)
    (int64_t, achieve_num)  // progress towards the row's NeedNum
  )
};

struct CLPFTaskQueryAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 97;
  static constexpr int32_t kTaskInfoArrayMaxLength = 100;
  static constexpr int32_t kFinishTaskIdArrayMaxLength = 100;
  static constexpr int32_t kFinishActiveIdArrayMaxLength = 100;
  // Progress and fetched rewards travel separately. With a NeedNum of 10, a task at achieve_num 10
  // has reached its goal, but only its presence in finish_task_id_array tells that the reward is
  // already taken. The daily and weekly activity values are likewise apart from
  // finish_active_id_array.
  CORAL_FIELDS(
    (int32_t, task_info_len)
    (std::vector<CLPFTaskInfo>, task_info_array, Counted{self.task_info_len, kTaskInfoArrayMaxLength})
    (int32_t, finish_task_id_len)
    // rewards already fetched
    (std::vector<int32_t>, finish_task_id_array, Counted{self.finish_task_id_len, kFinishTaskIdArrayMaxLength})
    (int32_t, daily_active_value)
    (int32_t, weekly_active_value)
    (int32_t, finish_active_id_len)
    (std::vector<int32_t>, finish_active_id_array,
     Counted{self.finish_active_id_len, kFinishActiveIdArrayMaxLength})
  )
};

struct CLPFTaskFetchTaskRewardsReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 98;
  using Ack = CLPFTaskFetchTaskRewardsAck;
  // Takes a task_id as found in CLPFTaskInfo. Rewards for activity have their own request,
  // CLPFTaskFetchActiveRewardsReq, and their own ids, so the two kinds of id must not be mixed.
  CORAL_FIELDS((int32_t, task_id))
};

struct CLPFTaskFetchTaskRewardsAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 99;
  static constexpr int32_t kItemsMaxLength = 100;
  CORAL_FIELDS(
    (int8_t, errcode)
    (int32_t, item_len)
    (std::vector<CLPFItemInfo>, items, Counted{self.item_len, kItemsMaxLength})
  )
};

struct CLPFTaskFetchActiveRewardsReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 100;
  using Ack = CLPFTaskFetchActiveRewardsAck;
  CORAL_FIELDS((int32_t, active_id))
};

struct CLPFTaskFetchActiveRewardsAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 101;
  static constexpr int32_t kItemsMaxLength = 100;
  CORAL_FIELDS(
    (int8_t, errcode)
    (int32_t, item_len)
    (std::vector<CLPFItemInfo>, items, Counted{self.item_len, kItemsMaxLength})
  )
};

struct CLPFTaskAchieveQueryInfoReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 102;
  using Ack = CLPFTaskAchieveQueryInfoAck;
  CORAL_FIELDS()
};

// One count serves every achievement row of the same kind. If a kind has rows that need 10 and
// 100, a count of 50 reaches the first and not the second, with no separate entry for either.
struct CLPFTaskAchieveData {
  CORAL_FIELDS(
    (int32_t, kind)  // shared by all the rows of TTaskAchieve with that Kind
    (int64_t, count)
  )
};

// Refers to a kind, as CLPFTaskAchieveData does, and not to a single achievement row.
struct CLPFTaskAchieveResetData {
  CORAL_FIELDS(
    (int32_t, kind)
    (int32_t, left_days)
  )
};

struct CLPFTaskAchieveQueryInfoAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 103;
  static constexpr int32_t kDataArrayMaxLength = 100;
  static constexpr int32_t kFinishIdArrayMaxLength = 100;
  static constexpr int32_t kResetDataArrayMaxLength = 100;
  // The three arrays have independent lengths, so equal positions do not belong together. Join
  // data_array and reset_data_array by kind, and be ready for a kind that appears in only one of
  // them.
  CORAL_FIELDS(
    (int32_t, data_len)
    (std::vector<CLPFTaskAchieveData>, data_array, Counted{self.data_len, kDataArrayMaxLength})
    (int32_t, finish_id_len)
    (std::vector<int32_t>, finish_id_array, Counted{self.finish_id_len, kFinishIdArrayMaxLength})
    (int32_t, reset_data_len)
    (std::vector<CLPFTaskAchieveResetData>, reset_data_array, Counted{self.reset_data_len, kResetDataArrayMaxLength})
  )
};

struct CLPFTaskAchieveFetchRewardReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 104;
  using Ack = CLPFTaskAchieveFetchRewardAck;
  // The reward is asked for by the id of one achievement, not by kind, because several rows can
  // share a kind.
  CORAL_FIELDS((int32_t, task_achieve_id))
};

struct CLPFTaskAchieveFetchRewardAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 105;
  static constexpr int32_t kItemsMaxLength = 100;
  CORAL_FIELDS(
    (int8_t, errcode)
    (int32_t, item_len)
    (std::vector<CLPFItemInfo>, items, Counted{self.item_len, kItemsMaxLength})
  )
};

struct CLPFGuideDataQueryReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 146;
  using Ack = CLPFGuideDataQueryAck;
  CORAL_FIELDS()
};

struct CLPFGuideDataQueryAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 147;
  static constexpr int32_t kFlagArrayMaxLength = 100;
  CORAL_FIELDS(
    (int32_t, flag_len)
    (std::vector<int32_t>, flag_array, Counted{self.flag_len, kFlagArrayMaxLength})
  )
};

// A report without an Ack alias: no answer type is tied to it, so the sender has no errcode to
// wait for. The flags can be read back through CLPFGuideDataQueryReq.
struct CLPFGuideDataActRpt {
  static constexpr uint16_t mid = kPlatformModule, pid = 148;
  CORAL_FIELDS(
    (int32_t, flag)  // the step just completed
  )
};
// clang-format on

}  // namespace kxproto
