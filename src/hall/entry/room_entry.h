// The rules of the ways into a fishing room that the hall's screens share: who may enter a room type, and the quick
// entry into the best ordinary room the player can afford.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace coral {

struct TFishRoom;
class GamePlayer;

namespace room_entry {

// Whether a room type asks for a gun value beyond the highest that the player has unlocked.
bool GunLocked(const TFishRoom& room, int64_t unlocked_gun);
// The box that tells why a player with that gun value and that gold may not enter; nothing when they may.
std::optional<std::string> Refusal(const TFishRoom& room, int64_t unlocked_gun, int64_t gold);
// The same for the signed-in player.
std::optional<std::string> Refusal(const TFishRoom& room, const GamePlayer& player);
// Shows that box (10 s, OK and Cancel, neither doing more) and answers false, or answers true.
bool Check(const TFishRoom& room, const GamePlayer& player);
// The last ordinary room of `rooms` that a player with that gun value and that gold may enter; null when there is none.
std::shared_ptr<const TFishRoom> BestOrdinaryRoom(const std::vector<std::shared_ptr<TFishRoom>>& rooms,
                                                  int64_t unlocked_gun, int64_t gold);
// The last ordinary room, in table order, that the player may enter; null when there is none.
std::shared_ptr<const TFishRoom> BestOrdinaryRoom(const GamePlayer& player);
// Joins the fishing group and enters that room's site, the server choosing the room; or shows "金币不足".
void QuickEntrance();
// Joins the fishing group at the gate; the action follows a successful join.
void JoinFishing(std::function<void()> then);
// Whether the switch keeps a player out of the games: a switch of 1 keeps businessmen out, any other lets all in.
bool KeptOut(int32_t businessman_switch, bool businessman);
// False, with a toast, for a businessman whom the switch keeps out of the games.
bool MayPlay(const GamePlayer& player);

}  // namespace room_entry
}  // namespace coral
