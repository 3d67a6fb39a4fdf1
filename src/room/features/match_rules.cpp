/*
 * Stateless functions that work out match entries, rewards and card scrolling from the values
 * passed in and the reward table.
 */
#include "room/features/match_rules.h"

#include <algorithm>
#include <cmath>

namespace coral::match_rules {
namespace {

constexpr int32_t kCardsATap = 2;

}  // namespace

// The order of the tests matters: a running match wins over a free entry, and a free one over a
// paid one. With 1 free match, a step of 10 and a cap of 25, 1, 2 and 3 finished matches give
// additions of 10, 20 and 25.
EntryState EntryOf(const MatchRules& rules, int32_t finished, bool running) {
  if (running) return {.entry = Entry::Running};
  if (finished < rules.free_matches) return {.entry = Entry::Free};
  if (MayPlayAgain(rules, finished)) {
    const int32_t again = finished - rules.free_matches + 1;
    return {.entry = Entry::Again,
            .cost = rules.extra_match_cost,
            .addition = std::min(again * rules.bonus_step, rules.bonus_cap)};
  }
  return {.entry = Entry::Tomorrow};
}

// With 1 free and 2 extra matches, 2 finished still allow another and 3 do not; kNoLimit lifts the
// bound.
bool MayPlayAgain(const MatchRules& rules, int32_t finished) {
  return rules.extra_matches == kNoLimit || finished < rules.free_matches + rules.extra_matches;
}

std::vector<std::shared_ptr<TFishMatch>> RewardRows(int32_t match_type, bool by_id) {
  std::vector<std::shared_ptr<TFishMatch>> rows;
  for (const auto& row : TFishMatchHelper::Rows()) {
    if (static_cast<int32_t>(row->MatchType) == match_type) rows.push_back(row);
  }
  if (by_id) std::ranges::stable_sort(rows, {}, &TFishMatch::Id);
  return rows;
}

std::shared_ptr<TFishMatch> RewardOf(const std::vector<std::shared_ptr<TFishMatch>>& rows, int32_t rank) {
  // A rank of 0 is no place on the ladder, which every row would otherwise reach.
  if (rank < 1) return nullptr;
  // Takes the first hit, so the rows must come by rising RankMax. With 1, 3 and 10, rank 2 gets
  // the second row and rank 11 none.
  const auto found = std::ranges::find_if(rows, [rank](const auto& row) { return row->RankMax >= rank; });
  return found == rows.end() ? nullptr : *found;
}

int32_t NextFirstCard(float content_x, float inset, float card_width, int32_t direction, int32_t last) {
  // A card of no width cannot be counted in.
  if (card_width <= 0) return 0;
  // An offset of 470 with an inset of 50 and cards of 100 gives 4.2 cards passed. Stepping back
  // floors to 4 and lands on card 2; stepping forward rounds up to 5 and lands on 7, or on the
  // last card if that is less.
  const float passed = (std::abs(content_x) - inset) / card_width;
  const auto shown = static_cast<int32_t>(direction > 0 ? std::floor(passed) : std::ceil(passed));
  return std::clamp(shown - kCardsATap * direction, 0, std::max(last, 0));
}

}  // namespace coral::match_rules
