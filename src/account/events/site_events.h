// The sites' events: entering and leaving, matches, the room lists and what the hall hears of a room. Scripts see these
// names, so their odd spellings stay.
#pragma once

#include <cstdint>

#include "framework/core/event.h"
#include "framework/core/msg_type.h"

namespace coral::msg_type {

CORAL_EVENT(CLIENT_ISMATCHING_CHANGE);
// The match hall is opening over the lobby, whose bars slide away.
CORAL_EVENT(CLIENT_ARENA_OPENING);
// The match hall has closed over the lobby, whose bars come back.
CORAL_EVENT(CLIENT_ARENA_CLOSED);
CORAL_EVENT(CLIENT_BOMB_TARGET_SELECT);
CORAL_EVENT(CLIENT_ROOM_USERCOUNT_SUMMARY_ACK);
CORAL_EVENT(CLIENT_ROOM_USERCOUNT_DETAIL_ACK);
CORAL_EVENT(CLIENT_LAST_GAME_CLEAR);
CORAL_EVENT(CLIENT_TREASURE_GAME_BALANCE_ACK);
CORAL_EVENT(CLIENT_TREASURE_BALANCE_SHOW);
CORAL_EVENT(NET_ENTERSITE_ACK);
CORAL_EVENT(NET_EXITSITE_ACK);
CORAL_EVENT(NET_WARHEAD_LOCK_ACK);
CORAL_EVENT(NET_WARHEAD_BOOM_ACK);
CORAL_EVENT(NET_ROOM_USERCOUNT_SUMMARY_ACK);
CORAL_EVENT(NET_ROOM_USERCOUNT_DETAIL_ACK);
// NOLINTNEXTLINE(readability-identifier-naming): a bus event, upper case as the scripts spell them
inline constexpr std::string_view NET_MUILTIPLE_HIT_CHANGE_ACK = "NET_MULTIPLE_HIT_CHANGE_ACK";
CORAL_EVENT(NET_BOSS_NEXT_APPEAR_TIME_ACK);
CORAL_EVENT(NET_LAST_GAME_QUERY_ACK);
CORAL_EVENT(NET_TREASURE_GAME_BALANCE_ACK);
CORAL_EVENT(NET_ROOM_SET_PASSWORD_ACK);

}  // namespace coral::msg_type

namespace coral {

// The bomb's screen chose a target, or gave up; the fish is its number.
struct BombTargetSelected {
  static constexpr std::string_view kName = msg_type::CLIENT_BOMB_TARGET_SELECT;
  CORAL_FIELDS((int32_t, result)(int32_t, fish))
};

}  // namespace coral

namespace coral {

// What a request leaves on its reply's event, under the names that scripts read.
struct EnterSiteAsked {
  static constexpr std::string_view kName = msg_type::NET_ENTERSITE_ACK;
  CORAL_FIELDS((int32_t, SiteId)(int32_t, RoomId)(int32_t, SeatId)(int32_t, Password))
};

struct ExitSiteAsked {
  static constexpr std::string_view kName = msg_type::NET_EXITSITE_ACK;
  CORAL_FIELDS((int32_t, SiteId)(int32_t, Reason))
};

}  // namespace coral
