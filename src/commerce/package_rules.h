// What the package and month-card screens decide: a price in yuan as their titles show it, how many items pay for a
// package in item mode and which item that is, the daily package shown first, and what the month card's button does.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace coral::package_rules {

// Fen as yuan, with no more decimals than the amount has: "6" for 600, "6.5" for 650, "6.05" for 605.
std::string ShortYuanText(int64_t fen);

// The items, each worth `fen_per_item`, that a price asks for: the first package and the month card drop a remainder,
// the daily packages count it as one more. None for an item worth nothing.
int64_t ItemsRoundedDown(int64_t fen, int64_t fen_per_item);
int64_t ItemsRoundedUp(int64_t fen, int64_t fen_per_item);

// The entry, from 0, of the items that pay for packages that pays for daily tab `tab` (from 1): the tabs take the
// entries from the third back to the first.
int DailyPayItemEntry(int32_t tab);
// Whether today's purchases, once known, hold the daily package of that id.
bool BoughtToday(const std::optional<std::vector<int32_t>>& bought, int32_t id);
// The tab the daily packages open on: the first package, in table order, not bought today; the first tab when all are.
int32_t FirstDailyTab(const std::vector<int32_t>& ids, const std::optional<std::vector<int32_t>>& bought);

// Where the month card stands: none (or less than a day of it) to buy, today's reward to fetch, or fetched and so
// more days to buy.
enum class MonthCardStep { Buy, Fetch, Extend };
MonthCardStep MonthCardStepOf(int32_t days_left, int32_t fetched_today);
// What its button does: fetch today's reward, open the pay chooser, pay with the item at once, or ask first whether
// to pay with the item for more days.
enum class MonthCardAction { FetchReward, PayChooser, PayItem, AskThenPayItem };
MonthCardAction MonthCardActionOf(MonthCardStep step, bool item_mode);

}  // namespace coral::package_rules
