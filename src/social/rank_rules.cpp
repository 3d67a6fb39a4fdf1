/*
 * Turns places, reward states and amounts into flags, indexes and text, with no state of its own.
 * Places come in two countings: AwardOf and PlaceText take them from 0, MedalOf from 1.
 */
#include "social/rank_rules.h"

#include "base/format.h"

namespace coral::rank_rules {
namespace {

constexpr int kMedals = 3;
constexpr int8_t kFetched = 1;
constexpr size_t kParagraphBreak = 2;

}  // namespace

Award AwardOf(int32_t place, int8_t fetched, size_t rewarded_places) {
  // With 10 rewarded places, place 9 still earns a reward and place 10 does not. Exactly one of
  // the three flags below comes out true, whatever `fetched` says.
  const bool rewarded = place != kNotRanked && place >= 0 && static_cast<size_t>(place) < rewarded_places;
  return {
      .claim = rewarded && fetched != kFetched, .not_rewarded = !rewarded, .claimed = rewarded && fetched == kFetched};
}

std::string PlaceText(int32_t place) {
  return place == kNotRanked ? std::string("未上榜")
                             : Format("您昨日是全服第 <color=#00FF00>{0}</color> 名", place + 1);
}

std::optional<int> MedalOf(int32_t place) {
  if (place < 1 || place > kMedals) return std::nullopt;
  // Places 1, 2 and 3 give 0, 1 and 2, ready to index an array of pictures.
  return place - 1;
}

std::string HelpText(const std::vector<std::string>& texts) {
  std::string text;
  for (size_t index = 0; index < texts.size(); ++index) {
    if (index > 0) text += "\n";
    // Texts A, B, C, D become "A\nB\n\nC\nD": the first title and its content stand apart from the
    // rest.
    if (index == kParagraphBreak) text += "\n";
    text += texts[index];
  }
  return text;
}

std::string AmountText(int64_t amount) { return Format("{0:N0}", amount); }

}  // namespace coral::rank_rules
