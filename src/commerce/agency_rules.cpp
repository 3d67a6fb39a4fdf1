/*
 * Works out page numbers and label texts from the counts passed in, without keeping any state.
 * Pages are numbered from 0, and only the label adds 1.
 */
#include "commerce/agency_rules.h"

#include <algorithm>

#include "base/format.h"

namespace coral::agency_rules {
namespace {

constexpr double kHundredths = 100;

}  // namespace

int32_t PageCount(int32_t accounts) {
  // In whole numbers: a float divides counts past 2^24 wrongly.
  return std::max(0, accounts / kRowsPerPage + (accounts % kRowsPerPage > 0 ? 1 : 0));
}

std::optional<int32_t> TurnedPage(int32_t page, int32_t direction, int32_t accounts) {
  // Widened so that the sum cannot overflow. Without accounts PageCount is 0, the upper bound
  // becomes -1, and no turn is possible.
  const int64_t turned = static_cast<int64_t>(page) + direction;
  if (turned < 0 || turned > PageCount(accounts) - 1) return std::nullopt;
  return static_cast<int32_t>(turned);
}

// Four screen pages share one server page: 0 to 3 lie on page 0, and 4 begins page 1.
int32_t ServerPage(int32_t page) { return page / (kRowsPerServerPage / kRowsPerPage); }

std::string PageLabel(int32_t page, int32_t accounts) {
  return accounts > 0 ? Format("（{0}/{1}）", page + 1, PageCount(accounts)) : std::string();
}

std::string AccountsText(int32_t accounts, const std::vector<kxproto::CLPFAgentSubAccountAmountInfo>* levels) {
  std::string text = Format("{0}", accounts);
  if (accounts <= 0 || !levels) return text;
  text += "（其中";
  for (size_t i = 0; i < levels->size(); ++i) {
    if (i > 0) text += "，";
    text += Format("{0}级代理{1}个", (*levels)[i].level, (*levels)[i].amount);
  }
  return text + "）";
}

std::string AmountText(int32_t hundredths) { return Format("{0:0.00}", hundredths / kHundredths); }

std::optional<int32_t> NextRecordPage(size_t shown, bool waiting, bool arrived_at_end) {
  // A multiple of ten counts as a full last page: 20 shown asks for page 2, 25 for nothing.
  if (waiting || !arrived_at_end || shown % kRecordsPerPage != 0) return std::nullopt;
  return static_cast<int32_t>(shown / kRecordsPerPage);
}

}  // namespace coral::agency_rules
