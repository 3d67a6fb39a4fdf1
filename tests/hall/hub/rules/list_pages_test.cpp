// The hub's longer lists: the journal's last page and whose lines it shows, where contributions go, which mails to
// ask for, what reading leaves a mail as, and how long a ranking stays fresh.
#include "hall/hub/list_pages.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <vector>

namespace coral {
namespace {

TEST(ListPages, AJournalPageShortOfAHundredLinesIsTheLast) {
  // A page of exactly 100 lines may have another behind it, so it does not end the journal. The
  // rule is fewer than 100, not unequal to 100, which is why 101 is not the last page either.
  EXPECT_FALSE(IsLastJournalPage(100));
  EXPECT_TRUE(IsLastJournalPage(99));
  EXPECT_FALSE(IsLastJournalPage(101));
  EXPECT_TRUE(IsLastJournalPage(0));
  EXPECT_FALSE(IsLastJournalPage(std::numeric_limits<size_t>::max()));
}

TEST(ListPages, TheChairmanSeesEveryJournalLineAndAMemberTheirOwn) {
  constexpr int32_t kMe = 1'000'231;
  // Job 1 is shown every line. With the other jobs tried here the line's user must equal the
  // viewer, so a line of user 0 stays hidden from a member whose job is 0.
  const struct {
    int32_t job;
    int32_t line_user;
    bool shown;
  } cases[] = {{1, kMe, true},      {1, kMe + 1, true},  {2, kMe, true},
               {2, kMe + 1, false}, {0, kMe + 1, false}, {0, 0, false}};
  for (const auto& [job, line_user, shown] : cases) {
    EXPECT_EQ(JournalShows(job, line_user, kMe), shown) << job << " " << line_user;
  }
}

TEST(ListPages, APageOfContributionsFollowsTheTwentyBeforeIt) {
  EXPECT_EQ(ContributionPlace(0, 0), 0);
  EXPECT_EQ(ContributionPlace(0, 19), 19);
  EXPECT_EQ(ContributionPlace(1, 0), 20);
  EXPECT_EQ(ContributionPlace(2, 5), 45);
  // A negative page counts as the first, so the place is the line's index alone and never falls
  // below zero here.
  EXPECT_EQ(ContributionPlace(-1, 3), 3);
  EXPECT_EQ(ContributionPlace(std::numeric_limits<int32_t>::min(), 0), 0);
  // The product is 42949672940, which needs 64 bits; multiplying in 32 would overflow before the
  // result was widened.
  EXPECT_EQ(ContributionPlace(std::numeric_limits<int32_t>::max(), 1),
            int64_t{std::numeric_limits<int32_t>::max()} * 20 + 1);
}

TEST(ListPages, TheMailsToAskForAreTheFirstUnknownOnesUpToTheView) {
  const std::set<int32_t> known = {2, 4};
  const auto is_known = [&](int32_t id) { return known.contains(id); };
  const std::vector<int32_t> ids = {1, 2, 3, 4, 5};
  // The limit counts the unknown mails taken and not the positions looked at. With 2 and 4 known,
  // a limit of 3 reaches as far as id 5, where three positions would give just 1 and 3.
  EXPECT_EQ(MailsToFetch(ids, is_known, 3), (std::vector<int32_t>{1, 3, 5}));
  EXPECT_EQ(MailsToFetch(ids, is_known, 2), (std::vector<int32_t>{1, 3}));
  EXPECT_EQ(MailsToFetch(ids, is_known, 4), (std::vector<int32_t>{1, 3, 5}));
  EXPECT_EQ(MailsToFetch(ids, is_known, 0), (std::vector<int32_t>{}));
  EXPECT_EQ(MailsToFetch({2, 4}, is_known, 100), (std::vector<int32_t>{}));
  // A limit far beyond the list's length must not be narrowed to 32 bits or added to a position,
  // and the list's end stops the search.
  EXPECT_EQ(MailsToFetch(ids, is_known, std::numeric_limits<int64_t>::max()), (std::vector<int32_t>{1, 3, 5}));
}

TEST(ListPages, AMailReadForTheFirstTimeKeepsItsAttachmentOrIsDone) {
  constexpr int8_t kUnread = 1;
  constexpr int8_t kWithItems = 2;
  constexpr int8_t kDone = 3;
  // Reading changes an unread mail alone: with at least one attachment it becomes 2, with none or
  // a negative number it becomes 3. A mail in another state keeps it, whatever its attachments,
  // and so does the unlisted state 0.
  const struct {
    int8_t state;
    int32_t attachments;
    int8_t after;
  } cases[] = {{kUnread, 1, kWithItems},    {kUnread, 0, kDone}, {kUnread, -1, kDone},
               {kWithItems, 0, kWithItems}, {kDone, 3, kDone},   {0, 1, 0}};
  for (const auto& [state, attachments, after] : cases) {
    EXPECT_EQ(MailStateOnceRead(state, attachments), after) << int{state} << " " << attachments;
  }
}

TEST(ListPages, AListIsFreshForItsLifeAndNotAMillisecondMore) {
  constexpr int64_t kLife = 600'000;
  constexpr int64_t kFetched = 1'700'000'000'000;
  EXPECT_TRUE(IsFresh(kFetched, kFetched, kLife));
  // The age must be less than the life: 599,999 ms is still fresh, 600,000 ms is not.
  EXPECT_TRUE(IsFresh(kFetched, kFetched + kLife - 1, kLife));
  EXPECT_FALSE(IsFresh(kFetched, kFetched + kLife, kLife));
  EXPECT_FALSE(IsFresh(kFetched, kFetched + kLife + 1, kLife));
  // Subtracting these two directly overflows, and a wrapped difference of -1 would look like a
  // very young list. The list has to come out as stale.
  EXPECT_FALSE(IsFresh(std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), kLife));
}

}  // namespace
}  // namespace coral
