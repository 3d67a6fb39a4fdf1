// Connects the room model to the client: its outside, the room's reply handlers and notice dispatcher, and the
// fishing modules, which the launch loads after the hall's.
#pragma once

#include "framework/core/module_manager.h"

namespace coral {

class FishingRoomController;

// Connects the room's outside. Call it with the other feature folders' registrations.
void RegisterRoomModel();
// The fishing modules for the launch list: the fishing hall, and the room with its controller, which the room's
// replies and notices reach from then on.
ModuleManager::ModuleList FishingModules();
// Null until the room module is loaded; the fish spawner drives the room's step through it.
FishingRoomController* FindRoomController();

}  // namespace coral
