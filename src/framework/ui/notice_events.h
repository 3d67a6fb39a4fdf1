// The broadcast notices and the announcement. Scripts see these names, so their odd spellings stay.
#pragma once

#include "framework/core/msg_type.h"

namespace coral::msg_type {

CORAL_EVENT(CLIENT_REDDOT_ANNOUNCEMENT_REFRESH);
CORAL_EVENT(CLIENT_GET_SERVICE_ACK);
CORAL_EVENT(CLIENT_MESSAGEBROADCAST_POSCHANGE_NTF);
CORAL_EVENT(NET_MESSAGEBROADCAST_NTF);
CORAL_EVENT(NET_MESSAGEBROADCAST_POSCHANGE_NTF);
CORAL_EVENT(NET_ANNOUNCEMENT_CHANGE_NTF);
CORAL_EVENT(NET_GET_SERVICE_ACK);

}  // namespace coral::msg_type
