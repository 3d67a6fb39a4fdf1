// The tasks' events, with the lucky numbers, the codes and the guide. Scripts see these names, so their odd spellings
// stay.
#pragma once

#include <cstdint>

#include "framework/core/event.h"
#include "framework/core/msg_type.h"

namespace coral::msg_type {

CORAL_EVENT(CLIENT_TASK_QUERY_ACK);
CORAL_EVENT(CLIENT_TASK_ACHIEVE_QUERY_ACK);
CORAL_EVENT(CLIENT_TASK_REFRESH);
CORAL_EVENT(CLIENT_TASK_ACHIEVE_REFRESH);
CORAL_EVENT(CLIENT_SHAKENUMBER_QUERY_ACK);
CORAL_EVENT(CLIENT_SHAKENUMBER_REFRESH);
CORAL_EVENT(CLIENT_GUIDE_QUERY_ACK);
CORAL_EVENT(CLIENT_CDKEY_FETCH_REWARD_ACK);
CORAL_EVENT(CLIENT_RANK_REWARD_FETCH_ACK);
CORAL_EVENT(NET_TASK_QUERY_ACK);
CORAL_EVENT(NET_TASK_ACHIEVE_QUERY_ACK);
CORAL_EVENT(NET_TASK_FETCH_ACK);
CORAL_EVENT(NET_TASK_ACHIEVE_FETCH_ACK);
CORAL_EVENT(NET_TASK_ACTIVE_FETCH_ACK);
CORAL_EVENT(NET_SHAKENUMBER_QUERY_ACK);
CORAL_EVENT(NET_SHAKENUMBER_ACT_ACK);
CORAL_EVENT(NET_SHAKENUMBER_FETCHREWARD_ACK);
CORAL_EVENT(NET_SHAKENUMBER_FETCHBOX_ACK);
CORAL_EVENT(NET_GUIDE_QUERY_ACK);
CORAL_EVENT(NET_CDKEY_FETCH_REWARD_ACK);
CORAL_EVENT(NET_RANK_REWARD_FETCH_ACK);

}  // namespace coral::msg_type

namespace coral {

// What a request leaves on its reply's event, under the names that scripts read.
struct RankRewardAsked {
  static constexpr std::string_view kName = msg_type::NET_RANK_REWARD_FETCH_ACK;
  CORAL_FIELDS((int32_t, rankType))
};

struct TaskRewardAsked {
  static constexpr std::string_view kName = msg_type::NET_TASK_FETCH_ACK;
  CORAL_FIELDS((int32_t, taskId))
};

struct ActiveRewardAsked {
  static constexpr std::string_view kName = msg_type::NET_TASK_ACTIVE_FETCH_ACK;
  CORAL_FIELDS((int32_t, taskId))
};

struct AchieveRewardAsked {
  static constexpr std::string_view kName = msg_type::NET_TASK_ACHIEVE_FETCH_ACK;
  CORAL_FIELDS((int32_t, taskId))
};

struct ShakeBoxAsked {
  static constexpr std::string_view kName = msg_type::NET_SHAKENUMBER_FETCHBOX_ACK;
  CORAL_FIELDS((int32_t, day))
};

}  // namespace coral
