/*
 * Small rules for paging, mail and freshness that depend on their arguments alone.
 */
#include "hall/hub/list_pages.h"

#include <algorithm>

#include "base/saturating.h"

namespace coral {

namespace {

constexpr size_t kJournalLinesPerPage = 100;
constexpr int32_t kChairman = 1;
constexpr int64_t kContributionsPerPage = 20;
constexpr int8_t kMailUnread = 1;
constexpr int8_t kMailReadWithItems = 2;
constexpr int8_t kMailPageDone = 3;

}  // namespace

bool IsLastJournalPage(size_t lines) { return lines < kJournalLinesPerPage; }

bool JournalShows(int32_t job, int32_t line_user, int32_t me) { return job == kChairman || line_user == me; }

// Page 2, index 5 gives 2 * 20 + 5 = 45; widening before the multiplication keeps a large page
// from overflowing.
int64_t ContributionPlace(int32_t page, size_t index) {
  return static_cast<int64_t>(std::max(0, page)) * kContributionsPerPage + static_cast<int64_t>(index);
}

// With `most` at 0 or below, nothing is returned.
std::vector<int32_t> MailsToFetch(const std::vector<int32_t>& ids, const std::function<bool(int32_t)>& known,
                                  int64_t most) {
  std::vector<int32_t> wanted;
  for (const int32_t id : ids) {
    if (std::ssize(wanted) >= most) break;
    if (!known(id)) wanted.push_back(id);
  }
  return wanted;
}

int8_t MailStateOnceRead(int8_t state, int32_t attachments) {
  if (state != kMailUnread) return state;
  return attachments > 0 ? kMailReadWithItems : kMailPageDone;
}

// The end is exclusive: fetched at 1000 with a life of 500, a list is fresh at 1499 but not at
// 1500.
bool IsFresh(int64_t fetched, int64_t now, int64_t life) { return SaturatingSub(now, fetched) < life; }

}  // namespace coral
