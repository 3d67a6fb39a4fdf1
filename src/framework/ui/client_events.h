// The client's own events: sign-in hand-offs, payments, updates and the inner game. Scripts see these names, so their
// odd spellings stay.
#pragma once

#include <cstdint>
#include <string>

#include "framework/core/event.h"
#include "framework/core/msg_type.h"

namespace coral::msg_type {

CORAL_EVENT(CLIENT_PAY_REQ);
CORAL_EVENT(CLIENT_AUTHORIZE_REQ);
CORAL_EVENT(CLIENT_AUTHORIZE_ACK);
CORAL_EVENT(CLIENT_JSON_UPDATE_ACK);
CORAL_EVENT(CLIENT_CANCEL_AUTO_LOGIN);
CORAL_EVENT(CLIENT_INNERGAME_OPENCLOSE);
CORAL_EVENT(CLIENT_GAME_RECONNECTED);

}  // namespace coral::msg_type

namespace coral {

// The way of paying that a charge was asked with, left on its reply's event.
struct PayAsked {
  static constexpr std::string_view kName = msg_type::CLIENT_PAY_REQ;
  CORAL_FIELDS((int32_t, PayMode))
};

// A screen asks the phone to sign in with a platform's app.
struct AuthorizeWanted {
  static constexpr std::string_view kName = msg_type::CLIENT_AUTHORIZE_REQ;
  CORAL_FIELDS((int32_t, platform)(std::string, appid))
};

// The phone came back with the platform's code.
struct Authorized {
  static constexpr std::string_view kName = msg_type::CLIENT_AUTHORIZE_ACK;
  CORAL_FIELDS((int32_t, platform)(std::string, code))
};

}  // namespace coral
