// The fishing scene's components, and its link to the room model.
#pragma once

namespace coral {

// Lets the templates attach the scene's components, and connects the scene as the room model's RoomScene.
void RegisterRoomScene();

}  // namespace coral
