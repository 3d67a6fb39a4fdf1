// The player profile's level, looks and standing have changed. Scripts see these names, so their odd spellings stay.
#pragma once

#include "framework/core/msg_type.h"

namespace coral::MsgType {

CORAL_EVENT(CLIENT_PLAYER_FORGE);
CORAL_EVENT(CLIENT_PLAYER_HEADID);
CORAL_EVENT(CLIENT_PLAYER_NICKNAME);
CORAL_EVENT(CLIENT_PLAYER_VIPLEVEL);
CORAL_EVENT(CLIENT_PLAYER_GUILDID);
CORAL_EVENT(CLIENT_PLAYER_LEVEL);
CORAL_EVENT(CLIENT_PLAYER_LEVELEXP);

}  // namespace coral::MsgType
