// The welfare's events: signing in, the wheels, relief and the piggy bank. Scripts see these names, so their odd
// spellings stay.
#pragma once

#include "framework/core/event.h"
#include "framework/core/msg_type.h"

namespace coral::msg_type {

// NOLINTNEXTLINE(readability-identifier-naming): a bus event, upper case as the scripts spell them
inline constexpr std::string_view CLIENT_PLAYER_VIPLOTTERY_QUERY = "CLIENT_PLAYER_VIPLOTTERY_CHANGED";
CORAL_EVENT(CLIENT_PLAYER_VIPLOTTERY_ACK);
CORAL_EVENT(CLIENT_SIGN_QUERY_ACK);
CORAL_EVENT(CLIENT_SIGNED_SHOW);
CORAL_EVENT(CLIENT_RELIEF_REFRESH);
CORAL_EVENT(CLIENT_WELFARE_GOTOPAGE);
CORAL_EVENT(CLIENT_WELFARE_GOTOOTHER);
CORAL_EVENT(CLIENT_REDDOT_FORGE_REFRESH);
CORAL_EVENT(CLIENT_WELFAREPIG_QUERY_ACK);
CORAL_EVENT(CLIENT_WELFAREPIG_FETCHMATERIAL_ACK);
CORAL_EVENT(CLIENT_WELFAREPIG_BROKEN_ACK);
CORAL_EVENT(CLIENT_WELFAREPIG_SEARCH_ACK);
CORAL_EVENT(NET_QUERY_SIGN);
CORAL_EVENT(NET_ACT_SIGN);
// NOLINTNEXTLINE(readability-identifier-naming): a bus event, upper case as the scripts spell them
inline constexpr std::string_view NET_VIPLOTTERY_QUERY = "NET_VIPWHEEL_QUERY";
// NOLINTNEXTLINE(readability-identifier-naming): a bus event, upper case as the scripts spell them
inline constexpr std::string_view NET_VIPLOTTERY_ACT = "NET_VIPWHEEL_ACT";
CORAL_EVENT(NET_FORGE);
CORAL_EVENT(NET_BONUSWHEEL_ACK);
CORAL_EVENT(NET_RELIEFGOLD_FETCH_ACK);
CORAL_EVENT(NET_WELFAREPIG_QUERY_ACK);
CORAL_EVENT(NET_WELFAREPIG_FETCHMATERIAL_ACK);
CORAL_EVENT(NET_WELFAREPIG_BROKEN_ACK);
CORAL_EVENT(NET_WELFAREPIG_SEARCH_ACK);
CORAL_EVENT(NET_INTEGRAL_GAIN_QUERY_ACK);

}  // namespace coral::msg_type

namespace coral {

// Whether the forge's dot shows in the hall and in the room.
struct ForgeRedDot {
  static constexpr std::string_view kName = msg_type::CLIENT_REDDOT_FORGE_REFRESH;
  CORAL_FIELDS((bool, hall)(bool, fish))
};

}  // namespace coral
