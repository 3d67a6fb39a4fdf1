/*
 * Answers the golden pig's questions from the numbers passed in and keeps no state, so the
 * functions can be called in any order. With 4 as the most searches, finds 0 to 3 allow another
 * search and give the plain clips.
 */
#include "activities/pig_rules.h"

#include <numeric>

namespace coral::pig_rules {

Smash SmashOf(int32_t found, int64_t pieces_held, int64_t pieces_needed, int64_t welfare) {
  if (found > 0) return Smash::Allowed;
  // Pieces are compared before gold, so a player short of pieces at an empty pig gets
  // ShortOfPieces.
  if (pieces_held < pieces_needed) return Smash::ShortOfPieces;
  if (welfare <= 0) return Smash::Empty;
  return Smash::Allowed;
}

bool SearchesAgain(int32_t found) { return found < kMostSearches; }

std::string_view ClipSet(int32_t found) { return SearchesAgain(found) ? "fenzhu_" : "jinzhu_"; }

bool StarLit(int32_t found, int star) { return found >= star; }

bool ResultIsGolden(int stars) { return stars > kStarsOfGoldenPig; }

bool ResultStarShown(int stars, int index) { return !ResultIsGolden(stars) && stars >= index; }

int64_t RunTotal(const std::vector<int64_t>& welfare) {
  return std::accumulate(welfare.begin(), welfare.end(), int64_t{0});
}

}  // namespace coral::pig_rules
