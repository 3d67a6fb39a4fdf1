/*
 * Holds the screens' decisions as plain functions of their arguments, with no state and no calls
 * to the interface. The month card is decided in two stages: MonthCardStepOf turns the player's
 * data into a step, and MonthCardActionOf turns that step and the run mode into an action.
 */
#include "commerce/package_rules.h"

#include <algorithm>
#include <cstdlib>

#include "base/format.h"

namespace coral::package_rules {
namespace {

constexpr int64_t kFenPerYuan = 100;
constexpr int64_t kFenPerTenth = 10;
constexpr int kPayItemEntries = 3;
constexpr int32_t kFirstTab = 1;
constexpr int32_t kFetched = 1;

}  // namespace

std::string ShortYuanText(int64_t fen) {
  // In whole numbers: a double would round an amount of more than fifteen digits.
  const int64_t yuan = fen / kFenPerYuan;
  // The remainder takes the sign of the amount, so it is made positive before it is printed: -605
  // gives -6 and 5, hence "-6.05".
  const int64_t cents = std::abs(fen % kFenPerYuan);
  // Division drops the sign of an amount between -99 and -1, so it is put back by hand: -50 gives
  // "-0.5".
  std::string whole = fen < 0 && yuan == 0 ? "-0" : Format("{0}", yuan);
  if (cents == 0) return whole;
  if (cents % kFenPerTenth == 0) return whole + Format(".{0}", cents / kFenPerTenth);
  return whole + Format(".{0:D2}", cents);
}

int64_t ItemsRoundedDown(int64_t fen, int64_t fen_per_item) { return fen_per_item > 0 ? fen / fen_per_item : 0; }

int64_t ItemsRoundedUp(int64_t fen, int64_t fen_per_item) {
  if (fen_per_item <= 0) return 0;
  const int64_t items = fen / fen_per_item;
  // 650 at 100 each is 6 with 50 left over, so 7 items; 600 stays at 6.
  return fen % fen_per_item > 0 ? items + 1 : items;
}

// Tab 1 gives entry 2 and tab 3 entry 0. A tab above 3 gives a negative index.
int DailyPayItemEntry(int32_t tab) { return kPayItemEntries - tab; }

// A list not yet known counts as nothing bought, so FirstDailyTab then picks the first id.
bool BoughtToday(const std::optional<std::vector<int32_t>>& bought, int32_t id) {
  return bought && std::ranges::find(*bought, id) != bought->end();
}

int32_t FirstDailyTab(const std::vector<int32_t>& ids, const std::optional<std::vector<int32_t>>& bought) {
  const auto first = std::ranges::find_if(ids, [&](int32_t id) { return !BoughtToday(bought, id); });
  return first == ids.end() ? kFirstTab : *first;
}

MonthCardStep MonthCardStepOf(int32_t days_left, int32_t fetched_today) {
  if (days_left <= 0) return MonthCardStep::Buy;
  return fetched_today == kFetched ? MonthCardStep::Extend : MonthCardStep::Fetch;
}

MonthCardAction MonthCardActionOf(MonthCardStep step, bool item_mode) {
  // Fetching comes first because it is the same in both run modes.
  if (step == MonthCardStep::Fetch) return MonthCardAction::FetchReward;
  if (!item_mode) return MonthCardAction::PayChooser;
  return step == MonthCardStep::Buy ? MonthCardAction::PayItem : MonthCardAction::AskThenPayItem;
}

}  // namespace coral::package_rules
