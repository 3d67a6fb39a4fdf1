// What the hub keeps and asks for of its longer lists: which warehouse journal lines a player sees and when the
// journal has ended, where a page of contributions goes, which mails' contents to ask for next, what reading a mail
// leaves it as, and how long a ranking fetched stays fresh.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace coral {

// A page of the journal with fewer lines than a full page is its last.
bool IsLastJournalPage(size_t lines);
// The chairman sees every line of the warehouse journal, a member only their own.
bool JournalShows(int32_t job, int32_t line_user, int32_t me);

// Where the entry `index` of the contributions' page `page` (from 0; a negative page is the first) goes in the list.
int64_t ContributionPlace(int32_t page, size_t index);

// The ids, in the mailbox's order, whose contents are not `known` yet, at most `most` of them.
std::vector<int32_t> MailsToFetch(const std::vector<int32_t>& ids, const std::function<bool(int32_t)>& known,
                                  int64_t most);
// A mail read for the first time keeps its attachment to fetch, or is done; one read before stays as it was.
int8_t MailStateOnceRead(int8_t state, int32_t attachments);

// A list fetched at `fetched` (milliseconds) may be shown again without asking at `now` for `life` milliseconds.
bool IsFresh(int64_t fetched, int64_t now, int64_t life);

}  // namespace coral
