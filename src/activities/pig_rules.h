// What the golden pig decides: whether it may be smashed, whether the shards may be searched again, which pig a run
// has reached and how its stars and its result read.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace coral::pig_rules {

// Searches that find a pig, after which the golden one is smashed and the run ends.
inline constexpr int32_t kMostSearches = 4;
// Stars above this on a result mean the golden pig, which shows none.
inline constexpr int kStarsOfGoldenPig = 3;

// Smashing the pig that stands: a pig found by a search was paid with it and always smashes; the first needs the
// hammer's pieces and some gold in it.
enum class Smash { Allowed, ShortOfPieces, Empty };
Smash SmashOf(int32_t found, int64_t pieces_held, int64_t pieces_needed, int64_t welfare);

// Whether a smashed pig's shards may be searched again, or the run settles.
bool SearchesAgain(int32_t found);
// The pig's clips: the plain pig's until the last search, then the golden one's.
std::string_view ClipSet(int32_t found);
// Whether star `star` (from 0) of the stand is lit after that many finds.
bool StarLit(int32_t found, int star);

// A result's row: the golden pig, or star `index` (from 0) shown for a pig of `stars`.
bool ResultIsGolden(int stars);
bool ResultStarShown(int stars, int index);
// The run's gold.
int64_t RunTotal(const std::vector<int64_t>& welfare);

}  // namespace coral::pig_rules
