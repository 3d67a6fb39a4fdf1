// The rankings' events. Scripts see these names, so their odd spellings stay.
#pragma once

#include "framework/core/msg_type.h"

namespace coral::MsgType {

CORAL_EVENT(CLIENT_RANKINFO_REFRESH);
CORAL_EVENT(CLIENT_GAMERANK_ACK);
CORAL_EVENT(NET_RANKINFO_ACK);
CORAL_EVENT(NET_GAMERANK_ACK);
CORAL_EVENT(NET_MATCHRANK);
CORAL_EVENT(NET_BOSS_RANK_ACK);

}  // namespace coral::MsgType
