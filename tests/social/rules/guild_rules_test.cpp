// The guild's rules of membership and running it, at their edges: rights by job, applying, a typed id, founding, a
// name and its price, the steppers of the limits, the setup's change and the upgrade.
#include "social/guild_rules.h"

#include <gtest/gtest.h>

#include <climits>
#include <tuple>

namespace coral {
namespace {

using guild_rules::Change;
using guild_rules::IdInput;
using guild_rules::Name;

// Job 1 alone is the chairman. Values such as 0 and -1 count as ordinary members, who can be
// kicked.
TEST(GuildRights, OnlyTheChairmanRunsTheGuildAndCannotBeKicked) {
  for (const auto& [job, chairman] :
       {std::pair(1, true), std::pair(0, false), std::pair(2, false), std::pair(3, false), std::pair(-1, false)}) {
    EXPECT_EQ(guild_rules::IsChairman(job), chairman) << job;
    EXPECT_EQ(guild_rules::CanBeKicked(job), !chairman) << job;
  }
}

TEST(GuildApply, AGuildTakesAnApplicationUntilItIsFullOrAppliedTo) {
  struct Case {
    int32_t join_flag, members, limit;
    bool can_apply;
  };
  // Only a join flag of exactly 1 blocks an application; 2 does not. The members must be strictly
  // below the limit, so 29 of 30 takes one more, 30 of 30 does not, and a limit of 0 is full even
  // with no members.
  for (const Case& c : {Case{0, 29, 30, true}, Case{0, 30, 30, false}, Case{0, 31, 30, false}, Case{1, 10, 30, false},
                        Case{1, 30, 30, false}, Case{2, 10, 30, true}, Case{0, 0, 0, false}, Case{0, 0, 1, true}}) {
    SCOPED_TRACE(testing::Message() << c.members << "/" << c.limit << " applied " << c.join_flag);
    GuildInfoData guild;
    guild.join_flag = c.join_flag;
    guild.member_count = c.members;
    guild.member_limit = c.limit;
    EXPECT_EQ(guild_rules::CanApply(guild), c.can_apply);
  }
}

TEST(GuildSearch, DigitsOnlyNotEmptyAndSmallEnoughForAnId) {
  struct Case {
    const char* text;
    IdInput input;
    int32_t id;
  };
  // Leading zeros are accepted, so "007" is 7. A sign or a space is refused like a letter. One
  // above INT32_MAX is also answered with NotDigits, though it is all digits. Since "0" is a valid
  // id and refused texts give 0 as well, a caller has to look at the input kind before using the
  // id.
  for (const Case& c : {Case{"12345", IdInput::Id, 12345}, Case{"0", IdInput::Id, 0}, Case{"007", IdInput::Id, 7},
                        Case{"2147483647", IdInput::Id, INT32_MAX}, Case{"2147483648", IdInput::NotDigits, 0},
                        Case{"12a", IdInput::NotDigits, 0}, Case{"-1", IdInput::NotDigits, 0},
                        Case{" 1", IdInput::NotDigits, 0}, Case{"", IdInput::Empty, 0}}) {
    SCOPED_TRACE(c.text);
    const guild_rules::TypedId typed = guild_rules::ParseGuildId(c.text);
    EXPECT_EQ(typed.input, c.input);
    EXPECT_EQ(typed.id, c.id);
  }
}

TEST(GuildFounding, BothTheLevelAndTheVipLevelAtLeastTheTables) {
  struct Case {
    int32_t level, vip;
    bool can_found;
  };
  // The last two arguments of the call are the required levels, 10 and 3. Each is met on its own:
  // VIP 9 does not make up for level 9, nor level 99 for VIP 2.
  for (const Case& c : {Case{10, 3, true}, Case{9, 3, false}, Case{10, 2, false}, Case{11, 4, true}, Case{9, 9, false},
                        Case{99, 2, false}}) {
    EXPECT_EQ(guild_rules::CanFound(c.level, c.vip, 10, 3), c.can_found) << c.level << " VIP" << c.vip;
  }
  EXPECT_TRUE(guild_rules::CanFound(0, 0, 0, 0));
}

TEST(GuildFounding, ANameOfFourToTwelveWideAndThePriceExactlyPaid) {
  struct Case {
    const char* name;
    Name fits;
  };
  // Width is counted, not bytes or characters: a Chinese character is 2 wide and a Latin letter 1.
  // Two 鱼 make 4 and just fit, six make 12 and still fit, and one more letter makes 13. Counted in
  // UTF-8 bytes, those six would be 18 and wrongly too long.
  for (const Case& c :
       {Case{"", Name::Empty}, Case{"abc", Name::TooShort}, Case{"abcd", Name::Fits}, Case{"鱼", Name::TooShort},
        Case{"鱼鱼", Name::Fits}, Case{"abcdefghijkl", Name::Fits}, Case{"abcdefghijklm", Name::TooLong},
        Case{"鱼鱼鱼鱼鱼鱼", Name::Fits}, Case{"鱼鱼鱼鱼鱼鱼a", Name::TooLong}}) {
    EXPECT_EQ(guild_rules::NameOf(c.name), c.fits) << c.name;
  }
  EXPECT_TRUE(guild_rules::CanPay(500, 500));
  EXPECT_FALSE(guild_rules::CanPay(499, 500));
  EXPECT_TRUE(guild_rules::CanPay(501, 500));
  EXPECT_TRUE(guild_rules::CanPay(0, 0));
  // A balance below zero pays nothing, not even a price of 0.
  EXPECT_FALSE(guild_rules::CanPay(-1, 0));
  EXPECT_TRUE(guild_rules::CanPay(INT64_MAX, INT64_MAX));
}

// The step moves by position in the list, not by value, so gaps between ids are passed over: from
// 2 the next is 5.
TEST(GuildSteppers, TheCreationWalksTheTablesRoundEitherEnd) {
  const std::vector<int32_t> ids = {1, 2, 5, 9};
  struct Case {
    int32_t current;
    int step;
    int32_t next;
  };
  // Past the last id comes the first, and before the first the last. An id that is not listed,
  // such as 7, goes to the first in either direction.
  for (const Case& c : {Case{1, 1, 2}, Case{2, 1, 5}, Case{9, 1, 1}, Case{1, -1, 9}, Case{5, -1, 2}, Case{9, -1, 5},
                        Case{7, 1, 1}, Case{7, -1, 1}}) {
    EXPECT_EQ(guild_rules::StepAmong(ids, c.current, c.step), c.next) << c.current << " by " << c.step;
  }
  // With no ids to walk, the current value is kept. A single id steps round to itself.
  EXPECT_EQ(guild_rules::StepAmong({}, 4, 1), 4);
  EXPECT_EQ(guild_rules::StepAmong({3}, 3, 1), 3);
}

// Unlike the creation's stepper, this one moves by value: it adds the step to the current limit
// and then looks for the result in the list.
TEST(GuildSteppers, TheSetupWalksFromNoLimitToTheLastAndRound) {
  const std::vector<int32_t> limits = {0, 1, 2, 3};
  struct Case {
    int32_t current;
    int step;
    int32_t next;
  };
  // Above the highest limit comes 0, and below 0 the highest. An unlisted 7 steps as if it stood
  // at 0: up gives 1, down gives 3.
  for (const Case& c : {Case{0, 1, 1}, Case{2, 1, 3}, Case{3, 1, 0}, Case{0, -1, 3}, Case{1, -1, 0}, Case{3, -1, 2},
                        Case{7, 1, 1}, Case{7, -1, 3}}) {
    EXPECT_EQ(guild_rules::StepLimit(limits, c.current, c.step), c.next) << c.current << " by " << c.step;
  }
  // A gap among the limits reads as none.
  EXPECT_EQ(guild_rules::StepLimit({0, 1, 3}, 1, 1), 0);
  // An empty table leaves only 0, no limit, whatever the current value was.
  EXPECT_EQ(guild_rules::StepLimit({}, 2, 1), 0);
  // A table that lists its levels out of order still walks them all, round its highest.
  for (const auto& [current, step, next] : {std::tuple(2, 1, 3), std::tuple(3, 1, 0), std::tuple(0, -1, 3)}) {
    EXPECT_EQ(guild_rules::StepLimit({0, 1, 3, 2}, current, step), next) << current << " by " << step;
  }
  // Only 0 is put into words, meaning no limit. Other values, even -1, are printed as they are.
  EXPECT_EQ(guild_rules::LimitText(0), "无限制");
  EXPECT_EQ(guild_rules::LimitText(1), "1");
  EXPECT_EQ(guild_rules::LimitText(-1), "-1");
}

// The limits are in bytes and inclusive: a text of exactly the maximum fits and one byte more does
// not. The fillers are one-byte letters, so their count is their length in bytes.
TEST(GuildSetup, AChangeTooLongForTheServerIsRefusedAndAnEmptyOneKeepsTheGuilds) {
  const std::string name_max(guild_rules::kNameMaxBytes, 'n');
  const std::string declaration_max(guild_rules::kDeclarationMaxBytes, 'd');
  EXPECT_EQ(guild_rules::ChangeOf(name_max, declaration_max), Change::Fits);
  EXPECT_EQ(guild_rules::ChangeOf(name_max + "n", declaration_max), Change::NameTooLong);
  EXPECT_EQ(guild_rules::ChangeOf(name_max, declaration_max + "d"), Change::DeclarationTooLong);
  // With both too long the name is reported, as it is judged first.
  EXPECT_EQ(guild_rules::ChangeOf(name_max + "n", declaration_max + "d"), Change::NameTooLong);
  // Empty texts pass this check because an empty field means no change: Kept then answers the old
  // value.
  EXPECT_EQ(guild_rules::ChangeOf("", ""), Change::Fits);
  EXPECT_EQ(guild_rules::Kept("", "old"), "old");
  EXPECT_EQ(guild_rules::Kept("new", "old"), "new");
  // An empty declaration is shown as a stock sentence, which belongs to the display and is not a
  // declaration of the guild.
  EXPECT_EQ(guild_rules::DeclarationText(""), "会长很懒，什么都没留下。");
  EXPECT_EQ(guild_rules::DeclarationText("欢迎"), "欢迎");
}

TEST(GuildJoin, TheQuestionKeepsTheNameInOnePiece) {
  // U+2060, the word joiner, is invisible and forbids a line break where it stands. It goes
  // between neighbouring characters only, so four characters take three joiners, one takes none,
  // and an empty name leaves just the two spaces around it.
  EXPECT_EQ(guild_rules::JoinQuestion("珊瑚之心"),
            "警告！加入公会后不可退出。你确定要加入 珊\u2060瑚\u2060之\u2060心 吗？");
  EXPECT_EQ(guild_rules::JoinQuestion("鱼"), "警告！加入公会后不可退出。你确定要加入 鱼 吗？");
  EXPECT_EQ(guild_rules::JoinQuestion(""), "警告！加入公会后不可退出。你确定要加入  吗？");
  // A tag in a name is no tag: its characters are kept apart.
  EXPECT_EQ(guild_rules::JoinQuestion("<b>"), "警告！加入公会后不可退出。你确定要加入 <\u2060b\u2060> 吗？");
}

TEST(GuildUpgrade, TheTopIsTheLastMemberLimitAndEachLevelReadsItsEntry) {
  const std::vector<int32_t> members = {20, 30, 40};
  // A level is at the top when it is at least the number of entries: with three, levels 3 and 4
  // are, 2 is not.
  for (const auto& [level, top] :
       {std::pair(1, false), std::pair(2, false), std::pair(3, true), std::pair(4, true), std::pair(0, false)}) {
    EXPECT_EQ(guild_rules::AtTopLevel(level, members.size()), top) << level;
  }
  // With no entries at all, even level 0 is the top, so there is nothing to upgrade to.
  EXPECT_TRUE(guild_rules::AtTopLevel(0, 0));
  // Levels count from 1, so level 1 reads the entry at index 0. A level below 1 or beyond the last
  // entry reads 0 instead of reaching outside the list; level 4 of three entries is such a case.
  for (const auto& [level, entry] :
       {std::pair(1, 20), std::pair(2, 30), std::pair(3, 40), std::pair(4, 0), std::pair(0, 0), std::pair(-1, 0)}) {
    EXPECT_EQ(guild_rules::ForLevel(members, level), entry) << level;
  }
  EXPECT_EQ(guild_rules::ForLevel({}, 1), 0);
  EXPECT_EQ(guild_rules::ForLevel({}, 0), 0);
}

}  // namespace
}  // namespace coral
