// What the agent's screen decides: its pages of five recruited accounts within the server's pages of twenty, the
// page label, the accounts by level, the rebates' figures, and when the fold-out of recharges asks for more.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/protocol/platform/agent.h"

namespace coral::agency_rules {

inline constexpr int32_t kRowsPerPage = 5;
inline constexpr int32_t kRowsPerServerPage = 20;
inline constexpr int32_t kRecordsPerPage = 10;

// The pages that the accounts fill; none without accounts.
int32_t PageCount(int32_t accounts);
// The page that a turn (-1 or 1) leads to, or nothing past the first or the last page.
std::optional<int32_t> TurnedPage(int32_t page, int32_t direction, int32_t accounts);
// The server's page that holds a page of the screen.
int32_t ServerPage(int32_t page);
// "（2/3）", or empty without accounts.
std::string PageLabel(int32_t page, int32_t accounts);
// The accounts in all, and by level when there are any: "3（其中1级代理2个，2级代理1个）".
std::string AccountsText(int32_t accounts, const std::vector<kxproto::CLPFAgentSubAccountAmountInfo>* levels);
// A rebate in hundredths with two decimals: "12.34".
std::string AmountText(int32_t hundredths);
// The fold-out's next page of recharges, once it has arrived at its end with no answer awaited and the last page was
// full; nothing otherwise.
std::optional<int32_t> NextRecordPage(size_t shown, bool waiting, bool arrived_at_end);

}  // namespace coral::agency_rules
