// The welfare centre's rules at their edges: the sign-in's days, relief gold against its limit and the claims left,
// the lucky number's button, slots and chests, and the redeem code's form.
#include "activities/welfare_rules.h"

#include <gtest/gtest.h>

#include <climits>

namespace coral {
namespace {

using welfare_rules::LuckyAction;
using welfare_rules::Relief;

// A day is ticked from 1 up to the number signed. Today's is the day right after that, and only
// while today is unsigned: with 3 signed, day 4 is today's, and once today_signed is 1 no day is.
TEST(SignIn, TheDaysSignedAreTickedAndTheNextOneIsTodaysUntilItIsSigned) {
  struct Case {
    int day, signed_days, today_signed;
    bool ticked, today;
  };
  // Two rows mark the limits. Day 8 after 7 signed counts as today's, since the rule is given no
  // cycle length to stop at. With -1 signed, day 1 is neither ticked nor today's, because the day
  // after -1 is 0.
  for (const Case& c : {Case{1, 0, 0, false, true}, Case{2, 0, 0, false, false}, Case{3, 3, 0, true, false},
                        Case{4, 3, 0, false, true}, Case{5, 3, 0, false, false}, Case{4, 3, 1, false, false},
                        Case{3, 3, 1, true, false}, Case{1, 3, 0, true, false}, Case{7, 7, 0, true, false},
                        Case{8, 7, 0, false, true}, Case{1, -1, 0, false, false}}) {
    SCOPED_TRACE(testing::Message() << "day " << c.day << " of " << c.signed_days << " signed, today "
                                    << c.today_signed);
    EXPECT_EQ(welfare_rules::DaySigned(c.day, c.signed_days), c.ticked);
    EXPECT_EQ(welfare_rules::DayIsToday(c.day, c.signed_days, c.today_signed), c.today);
  }
  EXPECT_TRUE(welfare_rules::CanSignToday(0));
  EXPECT_FALSE(welfare_rules::CanSignToday(1));
  // Only 0 permits signing, so an unexpected value such as -1 refuses it instead of passing as
  // "not yet signed".
  EXPECT_FALSE(welfare_rules::CanSignToday(-1));
}

TEST(SignIn, TheCountReadsSignedOverTheCycle) {
  EXPECT_EQ(welfare_rules::SignCountText(3, 7), "3/7");
  EXPECT_EQ(welfare_rules::SignCountText(0, 7), "0/7");
  EXPECT_EQ(welfare_rules::SignCountText(7, 7), "7/7");
  // Only the signed part is raised to 0, and the cycle length is printed as given.
  EXPECT_EQ(welfare_rules::SignCountText(-2, 7), "0/7");
  EXPECT_EQ(welfare_rules::SignCountText(0, 0), "0/0");
}

TEST(ReliefGold, ClaimableOnlyBelowTheLimitWithClaimsLeft) {
  struct Case {
    int left;
    int64_t gold, limit;
    Relief relief;
  };
  // The claims left are judged before the gold: Case{0, 5000, 1000} fails on both counts and must
  // read UsedUp, not NotPoor. The gold must be strictly below the limit, so 999 of 1000 may claim
  // and 1000 may not. With a limit of 0, even an empty purse is NotPoor.
  for (const Case& c :
       {Case{1, 999, 1000, Relief::Claimable}, Case{1, 1000, 1000, Relief::NotPoor},
        Case{1, 1001, 1000, Relief::NotPoor}, Case{0, 0, 1000, Relief::UsedUp}, Case{-1, 0, 1000, Relief::UsedUp},
        Case{0, 5000, 1000, Relief::UsedUp}, Case{3, 0, 0, Relief::NotPoor}, Case{3, -1, 0, Relief::Claimable},
        Case{INT_MAX, INT64_MAX - 1, INT64_MAX, Relief::Claimable}}) {
    SCOPED_TRACE(testing::Message() << c.left << " left, " << c.gold << " of " << c.limit);
    EXPECT_EQ(welfare_rules::ReliefOf(c.left, c.gold, c.limit), c.relief);
  }
}

TEST(ReliefGold, TheHintAndTheClaimsLeftAsTheyRead) {
  EXPECT_EQ(welfare_rules::ReliefHint(Relief::Claimable), "");
  EXPECT_EQ(welfare_rules::ReliefHint(Relief::NotPoor), "没有达到领取要求");
  EXPECT_EQ(welfare_rules::ReliefHint(Relief::UsedUp), "今日已领完，请明日再来");
  EXPECT_EQ(welfare_rules::ReliefLeftText(2), "今日剩余2次");
  EXPECT_EQ(welfare_rules::ReliefLeftText(1), "今日剩余1次");
  EXPECT_EQ(welfare_rules::ReliefLeftText(0), "今日剩余0次");
  // Claims below zero are shown as 0, in line with ReliefOf, which treats -1 left as used up.
  EXPECT_EQ(welfare_rules::ReliefLeftText(-3), "今日剩余0次");
}

// Sets just the three fields that the lucky number tests vary. The others keep whatever a new
// ShakeNumberInfo holds, so a rule that reads another field needs it set here too.
ShakeNumberInfo LuckyOf(int32_t drawn, int32_t act_flag, int32_t fetched_flag) {
  ShakeNumberInfo info;
  info.number_length = drawn;
  info.act_flag = act_flag;
  info.fetched_flag = fetched_flag;
  return info;
}

TEST(LuckyNumber, TheButtonFetchesThePrizeOrDrawsTodaysDigitOnce) {
  struct Case {
    int32_t drawn, act_flag, fetched_flag;
    LuckyAction action;
  };
  // The prize flag decides first. A fetchable prize is fetched whether act_flag is 0 or 1, and a
  // fetched one leaves nothing to do. Only while the prize is locked does act_flag matter, and
  // there 1 alone blocks the draw: 2 still draws. An unknown flag, 3 or -1, gives None even where
  // act_flag 0 would allow a draw.
  for (const Case& c : {Case{0, 0, ShakeNumberInfo::kFinalLocked, LuckyAction::Draw},
                        Case{2, 1, ShakeNumberInfo::kFinalLocked, LuckyAction::None},
                        Case{6, 2, ShakeNumberInfo::kFinalLocked, LuckyAction::Draw},
                        Case{7, 1, ShakeNumberInfo::kFinalFetchable, LuckyAction::FetchPrize},
                        Case{7, 0, ShakeNumberInfo::kFinalFetchable, LuckyAction::FetchPrize},
                        Case{7, 1, ShakeNumberInfo::kFinalFetched, LuckyAction::None},
                        Case{7, 0, ShakeNumberInfo::kFinalFetched, LuckyAction::None}, Case{3, 0, 3, LuckyAction::None},
                        Case{3, 0, -1, LuckyAction::None}}) {
    SCOPED_TRACE(testing::Message() << c.drawn << " drawn, act " << c.act_flag << ", fetched " << c.fetched_flag);
    EXPECT_EQ(welfare_rules::LuckyActionOf(LuckyOf(c.drawn, c.act_flag, c.fetched_flag)), c.action);
  }
}

TEST(LuckyNumber, TheLabelFollowsThePrize) {
  EXPECT_EQ(welfare_rules::LuckyLabel(ShakeNumberInfo::kFinalFetchable), "领取奖金");
  EXPECT_EQ(welfare_rules::LuckyLabel(ShakeNumberInfo::kFinalFetched), "已领取");
  EXPECT_EQ(welfare_rules::LuckyLabel(ShakeNumberInfo::kFinalLocked), "获取今日幸运数字");
  // An unknown flag yields no label at all, which a caller can tell apart from an empty text.
  EXPECT_EQ(welfare_rules::LuckyLabel(3), std::nullopt);
  EXPECT_EQ(welfare_rules::LuckyLabel(-1), std::nullopt);
}

// Slots count from 0, so the number of digits drawn is also the index of the next slot: three
// drawn fill slots 0 to 2, and slot 3 rolls.
TEST(LuckyNumber, OnlyTodaysUndrawnSlotRolls) {
  const ShakeNumberInfo three_drawn = LuckyOf(3, 0, ShakeNumberInfo::kFinalLocked);
  for (int day = 0; day < ShakeNumberInfo::kDigits; ++day) {
    EXPECT_EQ(welfare_rules::SlotRolls(three_drawn, day), day == 3) << day;
  }
  // The same three digits with act_flag 1: today's draw is done, so slot 3 has to wait as well.
  const ShakeNumberInfo drawn_today = LuckyOf(3, 1, ShakeNumberInfo::kFinalLocked);
  for (int day = 0; day < ShakeNumberInfo::kDigits; ++day) EXPECT_FALSE(welfare_rules::SlotRolls(drawn_today, day));
  EXPECT_TRUE(welfare_rules::SlotRolls(LuckyOf(0, 0, ShakeNumberInfo::kFinalLocked), 0));
  // With seven drawn, slot 6 already holds its digit. Act_flag 0 alone must not set it rolling.
  EXPECT_FALSE(welfare_rules::SlotRolls(LuckyOf(7, 0, ShakeNumberInfo::kFinalFetchable), 6));
}

// Opening needs the one openable state. A chest already opened, a locked one and an unknown state
// all stay shut.
TEST(LuckyNumber, OnlyAnOpenableChestOpens) {
  EXPECT_TRUE(welfare_rules::ChestOpens(ShakeNumberInfo::kBoxOpenable));
  EXPECT_FALSE(welfare_rules::ChestOpens(ShakeNumberInfo::kBoxOpened));
  EXPECT_FALSE(welfare_rules::ChestOpens(ShakeNumberInfo::kBoxLocked));
  EXPECT_FALSE(welfare_rules::ChestOpens(-1));
}

TEST(RedeemCode, TwelveAsciiLettersAndDigits) {
  for (const char* code : {"CORAL2026FUN", "coral2026fun", "ABCDEFGHIJKL", "123456789012"}) {
    EXPECT_TRUE(welfare_rules::IsRedeemCode(code)) << code;
  }
  // The empty code and those of 11 and 13 characters fail on length. The space and the hyphen
  // stand in codes of exactly 12, so only the character rule can refuse them. The last has 12
  // characters, one of them not ASCII, so counting characters without checking each would let it
  // through.
  for (const char* code : {"", "CORAL2026FU", "CORAL2026FUNX", "CORAL 026FUN", "CORAL-026FUN", "CORAL2026FU珊"}) {
    EXPECT_FALSE(welfare_rules::IsRedeemCode(code)) << code;
  }
}

}  // namespace
}  // namespace coral
