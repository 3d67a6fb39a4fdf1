// The client's own events: sign-in hand-offs, payments, updates and the inner game. Scripts see these names, so their
// odd spellings stay.
#pragma once

#include "framework/core/msg_type.h"

namespace coral::MsgType {

CORAL_EVENT(CLIENT_PAY_REQ);
CORAL_EVENT(CLIENT_AUTHORIZE_REQ);
CORAL_EVENT(CLIENT_AUTHORIZE_ACK);
CORAL_EVENT(CLIENT_JSON_UPDATE_ACK);
CORAL_EVENT(CLIENT_CANCEL_AUTO_LOGIN);
CORAL_EVENT(CLIENT_INNERGAME_OPENCLOSE);
CORAL_EVENT(CLIENT_GAME_RECONNECTED);

}  // namespace coral::MsgType
