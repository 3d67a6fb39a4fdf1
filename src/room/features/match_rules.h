// The rules of the free and the prize match that their screens share: which entry a player has left today, where
// the row of reward cards scrolls to, and which reward a rank earns.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/tables/room_tables.h"

namespace coral::match_rules {

inline constexpr int32_t kFreeRoomId = 4;
inline constexpr int32_t kPrizeRoomId = 5;
inline constexpr int32_t kFreeMatch = 1;
inline constexpr int32_t kPrizeMatch = 2;
inline constexpr int32_t kNoLimit = -1;

enum class Entry { Running, Free, Again, Tomorrow };

struct EntryState {
  Entry entry = Entry::Tomorrow;
  // Diamonds an entry again costs, and the addition in per cent it brings.
  int32_t cost = 0;
  int32_t addition = 0;
};

// From the room's terms, the matches played today and whether one is running.
EntryState EntryOf(const MatchRules& rules, int32_t finished, bool running);
// Whether a further match may be played today (the result screen's again button).
bool MayPlayAgain(const MatchRules& rules, int32_t finished);

// The reward rows of a match, in table order, or sorted by id.
std::vector<std::shared_ptr<TFishMatch>> RewardRows(int32_t match_type, bool by_id);
// The first row whose lowest rank reaches `rank`; null when the rank earns nothing or is no place (0).
std::shared_ptr<TFishMatch> RewardOf(const std::vector<std::shared_ptr<TFishMatch>>& rows, int32_t rank);

// The first card to show after a tap: `direction` 1 steps back, -1 forward, two cards a tap, between 0 and `last`.
int32_t NextFirstCard(float content_x, float inset, float card_width, int32_t direction, int32_t last);

}  // namespace coral::match_rules
