/*
 * Works out the figures and permissions for red packets and welfare from plain numbers, without
 * state.
 */
#include "social/guild_packet_rules.h"

#include <algorithm>
#include <climits>

namespace coral::guild_packet_rules {

Progress ProgressOf(int32_t donate_num, int32_t max_grabs, int32_t per_grab) {
  if (max_grabs <= 0 || per_grab <= 0) return {};
  // Multiplied in 64 bits, as two large table figures could overflow 32.
  const int64_t full = int64_t{max_grabs} * per_grab;
  const int64_t done = std::max(donate_num, 0);
  // With 250 caught, 5 grabs and 100 a grab, full is 500: 2 are unlocked, fill is 0.5 and 250 is
  // shown. A catch of 700 stops at 5, 1 and 500.
  return {.unlocked = static_cast<int32_t>(std::min<int64_t>(done / per_grab, max_grabs)),
          .fill = static_cast<float>(std::min<double>(static_cast<double>(done) / static_cast<double>(full), 1)),
          .shown = static_cast<int32_t>(std::min(done, full)),
          .full = static_cast<int32_t>(std::min<int64_t>(full, INT32_MAX))};
}

bool CanGrab(int32_t grabs_left) { return grabs_left > 0; }

int64_t PoolLeft(int64_t today_pool, int64_t past_pool, int64_t given_out) {
  return today_pool + past_pool - given_out;
}

int64_t PacketsGiven(int32_t total, int32_t left) { return int64_t{total} - left; }

int32_t PlaceOf(const std::vector<int32_t>& ranked_ids, int32_t user_id) {
  const auto found = std::ranges::find(ranked_ids, user_id);
  // Among {7, 9, 4}, user 9 is at place 2; a repeated id counts where it first stands.
  return found == ranked_ids.end() ? 0 : static_cast<int32_t>(found - ranked_ids.begin()) + 1;
}

bool CanFetchWelfare(int8_t is_fetched, int64_t welfare) { return !WelfareFetched(is_fetched) && welfare > 0; }

bool WelfareFetched(int8_t is_fetched) { return is_fetched != 0; }

}  // namespace coral::guild_packet_rules
