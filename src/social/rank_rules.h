// What the rankings decide: whether yesterday's place earns a reward and what the award area shows, the medals of
// the first three places, and how places, the help and the amounts read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace coral::rank_rules {

// Yesterday's place from 0, or this when the player was not ranked.
inline constexpr int32_t kNotRanked = -1;

// The award area: the claim button, the notice of no rewarded place, and the notice of a reward claimed.
struct Award {
  bool claim = false;
  bool not_rewarded = false;
  bool claimed = false;
};
// A place from 0 is rewarded when it is among the first `rewarded_places`; `fetched` is 1 once it is claimed.
Award AwardOf(int32_t place, int8_t fetched, size_t rewarded_places);
// "未上榜", or the place from 1 in green.
std::string PlaceText(int32_t place);

// The medal of a place from 1: the first three have one each, from 0.
std::optional<int> MedalOf(int32_t place);

// The help: titled paragraphs joined line by line, with an empty line after the first paragraph.
std::string HelpText(const std::vector<std::string>& texts);

// A big win's amount with its thousands grouped.
std::string AmountText(int64_t amount);

}  // namespace coral::rank_rules
