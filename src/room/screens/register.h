// The room screens: the heads-up screens over the fishing scene and the dialogs they open.
#pragma once

namespace coral {

void RegisterRoomScreens();

}  // namespace coral
