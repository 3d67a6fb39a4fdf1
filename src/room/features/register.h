// The room's bosses, matches and mini-games: the match hall and its screens, the world boss's screens, the warhead,
// the bonus-pool draw and the treasure game.
#pragma once

namespace coral {

void RegisterRoomFeatures();

}  // namespace coral
