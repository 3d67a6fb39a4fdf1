// The rankings' events. Scripts see these names, so their odd spellings stay.
#pragma once

#include <cstdint>

#include "framework/core/event.h"
#include "framework/core/msg_type.h"

namespace coral::msg_type {

CORAL_EVENT(CLIENT_RANKINFO_REFRESH);
CORAL_EVENT(CLIENT_GAMERANK_ACK);
CORAL_EVENT(NET_RANKINFO_ACK);
CORAL_EVENT(NET_GAMERANK_ACK);
CORAL_EVENT(NET_MATCHRANK);
CORAL_EVENT(NET_BOSS_RANK_ACK);

}  // namespace coral::msg_type

namespace coral {

// What a request leaves on its reply's event, under the names that scripts read.
struct RankListAsked {
  static constexpr std::string_view kName = msg_type::NET_RANKINFO_ACK;
  CORAL_FIELDS((int32_t, rankType))
};

struct MatchRankAsked {
  static constexpr std::string_view kName = msg_type::NET_MATCHRANK;
  CORAL_FIELDS((int32_t, matchType))
};

}  // namespace coral
