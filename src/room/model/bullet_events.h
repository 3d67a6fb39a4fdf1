// The room's bullets have come, changed or gone. Scripts see these names, so their odd spellings stay.
#pragma once

#include "framework/core/msg_type.h"

namespace coral::MsgType {

CORAL_EVENT(ROOM_BULLET_CREATE);
CORAL_EVENT(ROOM_BULLET_DESTROY);
CORAL_EVENT(ROOM_BULLET_UPDATE_INFO);
CORAL_EVENT(ROOM_MATCH_BULLETS_LEFT);
CORAL_EVENT(ROOM_PENETRATE_CREATE_WEB);

}  // namespace coral::MsgType
