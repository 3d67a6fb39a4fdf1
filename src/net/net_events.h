// The connection's events: data, connecting and the gate's notices. Scripts see these names, so their odd spellings
// stay.
#pragma once

#include "framework/core/msg_type.h"

namespace coral::msg_type {

CORAL_EVENT(NET_RECEIVE_DATA);
CORAL_EVENT(NET_CONNECT);
CORAL_EVENT(NET_DISCONNECT_NTF);
CORAL_EVENT(NET_HAND_ACK);
CORAL_EVENT(NET_LOGIN_PLATFORM_ACK);
CORAL_EVENT(NET_ACCESSSERVICE_ACK);
CORAL_EVENT(NET_ENTERSERVER_NTF);

}  // namespace coral::msg_type
