// What the guild's red packets and the chairman's welfare decide: how far the members' catches have unlocked grabs,
// whether a grab or a fetch may be asked for, and the pool's figures and the player's place as they read.
#pragma once

#include <cstdint>
#include <vector>

namespace coral::guild_packet_rules {

// How far the catches have come: the grabs unlocked (icons lit), the bar's fill and its text, all 0 where the table's
// figures are.
struct Progress {
  int32_t unlocked = 0;
  float fill = 0;
  int32_t shown = 0;
  int32_t full = 0;
};
Progress ProgressOf(int32_t donate_num, int32_t max_grabs, int32_t per_grab);

// Whether the grab button takes a tap: a grab left today.
bool CanGrab(int32_t grabs_left);
// What the pool still holds, and how many packets went out today.
int64_t PoolLeft(int64_t today_pool, int64_t past_pool, int64_t given_out);
int64_t PacketsGiven(int32_t total, int32_t left);

// The player's place among the ranked user ids (best first), from 1; 0 when not ranked.
int32_t PlaceOf(const std::vector<int32_t>& ranked_ids, int32_t user_id);

// Whether the chairman's welfare may be fetched: not fetched yet, and something to fetch.
bool CanFetchWelfare(int8_t is_fetched, int64_t welfare);
// Whether the welfare reads as fetched.
bool WelfareFetched(int8_t is_fetched);

}  // namespace coral::guild_packet_rules
