// The mailbox's rules: which mail is done or may be claimed, what claim-all claims, the list's order and a cell's
// date and time.
#include "social/mail_rules.h"

#include <gtest/gtest.h>

#include "net/protocol/platform/mail.h"

namespace coral {
namespace {

using kxproto::CLPFMailInfo;
using DateTime = std::pair<std::string, std::string>;

// Keeps item_len equal to the size of items, so that a rule may read either. The number of
// attachments must not be negative, as the cast would turn it into a huge size.
CLPFMailInfo MailOf(int32_t id, int8_t state, int attachments) {
  CLPFMailInfo mail;
  mail.id = id;
  mail.state = state;
  mail.items.resize(static_cast<size_t>(attachments));
  mail.item_len = attachments;
  return mail;
}

TEST(MailRules, OnlyAMailNotDoneWithAttachmentsMayBeClaimed) {
  struct Case {
    int8_t state;
    int attachments;
    bool done, claimable;
  };
  // Only state 3 counts as done; 4 is treated like 1 and 2. A mail is claimable when it is not
  // done and has at least one attachment, so {1, 0} is neither done nor claimable.
  for (const Case& c : {Case{1, 1, false, true}, Case{2, 3, false, true}, Case{3, 3, true, false},
                        Case{1, 0, false, false}, Case{3, 0, true, false}, Case{4, 1, false, true}}) {
    SCOPED_TRACE(testing::Message() << int{c.state} << " with " << c.attachments);
    const CLPFMailInfo mail = MailOf(1, c.state, c.attachments);
    EXPECT_EQ(mail_rules::IsDone(mail), c.done);
    EXPECT_EQ(mail_rules::Claimable(mail), c.claimable);
  }
}

TEST(MailRules, ClaimAllClaimsEachClaimableMailOnce) {
  // The map walks its ids upwards whatever order they are written in: 2 is done and 5 has no
  // attachments, which leaves 4 and 9.
  const std::map<int32_t, CLPFMailInfo> mails = {
      {4, MailOf(4, 1, 2)}, {2, MailOf(2, 3, 2)}, {9, MailOf(9, 2, 1)}, {5, MailOf(5, 1, 0)}};
  EXPECT_EQ(mail_rules::ClaimAll(mails), (std::vector<int32_t>{4, 9}));
  EXPECT_TRUE(mail_rules::ClaimAll({}).empty());
  EXPECT_TRUE(mail_rules::ClaimAll({{1, MailOf(1, 3, 1)}}).empty());
}

TEST(MailRules, TheListHasWhatIsNotDoneFirstAndLeavesOutWhatIsNotLoaded) {
  const std::map<int32_t, CLPFMailInfo> loaded = {
      {1, MailOf(1, 3, 0)}, {2, MailOf(2, 1, 0)}, {3, MailOf(3, 3, 1)}, {4, MailOf(4, 2, 1)}};
  // The pointer leads into `loaded`, which outlives the calls below; null stands for an id without
  // a mail, here 7.
  const auto find = [&](int32_t id) -> const CLPFMailInfo* {
    const auto found = loaded.find(id);
    return found == loaded.end() ? nullptr : &found->second;
  };
  std::vector<int32_t> ids;
  for (const CLPFMailInfo& mail : mail_rules::Listed({3, 7, 1, 4, 2}, find)) ids.push_back(mail.id);
  // 7 is dropped, 4 and 2 are not done and come first, 3 and 1 are done and follow. Within each
  // group the ids stand as in the list given.
  EXPECT_EQ(ids, (std::vector<int32_t>{4, 2, 3, 1}));
  EXPECT_TRUE(mail_rules::Listed({}, find).empty());
}

TEST(MailRules, TheDateAndTheTimeAreTheTwoHalvesOfTheText) {
  // The cut is at the first space, which belongs to neither half: "a b c" keeps its second space
  // in the time. Without a space the whole text is the date, and a leading space leaves the date
  // empty.
  EXPECT_EQ(mail_rules::DateAndTime("2026-12-31 11:30"), DateTime("2026-12-31", "11:30"));
  EXPECT_EQ(mail_rules::DateAndTime("2026-12-31"), DateTime("2026-12-31", ""));
  EXPECT_EQ(mail_rules::DateAndTime("a b c"), DateTime("a", "b c"));
  EXPECT_EQ(mail_rules::DateAndTime(""), DateTime("", ""));
  EXPECT_EQ(mail_rules::DateAndTime(" x"), DateTime("", "x"));
}

}  // namespace
}  // namespace coral
