// The lobby's rules at their edges: each red dot, the guild's button and where the buttons lead.
#include "hall/screens/lobby_rules.h"

#include <gtest/gtest.h>

#include <limits>

namespace coral::lobby_rules {
namespace {

// Each flag is matched exactly and not as true or false: mail shows at 1 and the guild at 0, so 2
// or -1 lights neither.
TEST(LobbyRules, TheSimpleDotsShowOnTheirOneFlag) {
  EXPECT_TRUE(MailDot(1));
  for (const int32_t flag : {0, 2, -1}) EXPECT_FALSE(MailDot(flag)) << flag;
  EXPECT_TRUE(GuildDot(0));
  EXPECT_FALSE(GuildDot(7));
  EXPECT_FALSE(GuildDot(-1));
  const struct {
    int32_t gold;
    int32_t warhead;
    // Either flag at exactly 1 is enough. The pair of 2s shows that a nonzero flag does not count.
    bool shown;
  } ranks[] = {{1, 0, true}, {0, 1, true}, {1, 1, true}, {0, 0, false}, {2, 2, false}};
  for (const auto& [gold, warhead, shown] : ranks) EXPECT_EQ(RankDot(gold, warhead), shown) << gold << warhead;
  const struct {
    int32_t used;
    int32_t allowed;
    // The dot needs fewer draws used than allowed: 2 of 3 shows it, 3 of 3 does not, and neither
    // does an allowance of 0.
    bool shown;
  } draws[] = {{0, 1, true}, {2, 3, true}, {3, 3, false}, {4, 3, false}, {0, 0, false}};
  for (const auto& [used, allowed, shown] : draws) EXPECT_EQ(VipLotteryDot(used, allowed), shown) << used << allowed;
}

// With no days left, zero or negative, the dot shows whatever the fetched flag says. With days
// left only a fetched flag of 0 shows it, so 2 counts as fetched just as 1 does.
TEST(LobbyRules, TheMonthCardsDotShowsWithoutADayLeftOrWithTodaysRewardWaiting) {
  const struct {
    int32_t days;
    int32_t fetched;
    bool shown;
  } cases[] = {{0, 1, true}, {-1, 1, true}, {0, 0, true}, {1, 0, true}, {1, 1, false}, {30, 1, false}, {30, 2, false}};
  for (const auto& [days, fetched, shown] : cases) EXPECT_EQ(MonthCardDot(days, fetched), shown) << days << fetched;
}

TEST(LobbyRules, TheWelfareDotShowsForAnyRewardReliefSignInOrDraw) {
  // The quiet baseline sits right on the edge: gold equals the relief bound, so relief is not due
  // even though one is left. Each case below changes only what it tests, so a dot that appears
  // comes from that change.
  const Welfare none{.gold = 5'000, .relief_below = 5'000, .relief_left = 1, .sign_days = 3, .today_signed = 1};
  EXPECT_FALSE(WelfareDot(none));
  // Works on a copy of the baseline, so one case's change never reaches the next.
  auto with = [&](auto change) {
    Welfare welfare = none;
    change(welfare);
    return WelfareDot(welfare);
  };
  EXPECT_TRUE(with([](Welfare& w) { w.rewards_due = true; }));
  EXPECT_TRUE(with([](Welfare& w) { w.gold = 4'999; }));                      // one short of the relief's bound
  EXPECT_FALSE(with([](Welfare& w) { w.gold = 4'999, w.relief_left = 0; }));  // relief all taken today
  EXPECT_FALSE(with([](Welfare& w) { w.gold = 5'001; }));
  EXPECT_TRUE(with([](Welfare& w) { w.today_signed = 0; }));
  EXPECT_FALSE(with([](Welfare& w) { w.today_signed = 0, w.sign_days = -1; }));  // the sign-in is not known yet
  EXPECT_TRUE(with([](Welfare& w) { w.today_signed = 0, w.sign_days = 0; }));
  // Only 0 means unsigned today; another value is taken as signed.
  EXPECT_FALSE(with([](Welfare& w) { w.today_signed = 2; }));
  EXPECT_TRUE(with([](Welfare& w) { w.lucky_number_due = true; }));
  // The lowest 64-bit gold must still count as below the bound. Subtracting the bound from it
  // would overflow, so the rule has to compare the two directly.
  EXPECT_TRUE(with([](Welfare& w) { w.gold = std::numeric_limits<int64_t>::min(); }));
}

TEST(LobbyRules, TheChargeDotShowsUntilTheFirstRechargeAndThenForADailyPackageLeft) {
  const std::vector<int32_t> ids = {1, 2, 3};
  const struct {
    int32_t first_done;
    // No list and an empty list are separate inputs, yet both leave packages 1 to 3 unbought and
    // show the dot. Order does not matter, and an id that is not on offer, such as 4, does not
    // make up for the missing 3.
    std::optional<std::vector<int32_t>> bought;
    bool shown;
  } cases[] = {
      {0, std::vector<int32_t>{1, 2, 3}, true},
      {1, std::vector<int32_t>{1, 2, 3}, false},
      {1, std::vector<int32_t>{1, 2}, true},
      {1, std::vector<int32_t>{3, 2, 1}, false},
      {1, std::nullopt, true},
      {1, std::vector<int32_t>{}, true},
      {2, std::vector<int32_t>{1, 2, 3}, false},  // any flag but 0 is done
      {1, std::vector<int32_t>{1, 2, 4}, true},
  };
  for (const auto& [first_done, bought, shown] : cases) {
    // The 9 only labels a missing list in the failure message, where no real list here has that
    // size.
    EXPECT_EQ(ChargeDot(first_done, ids, bought), shown) << first_done << " " << (bought ? bought->size() : 9);
  }
  // With nothing on offer no package can be left, so even a missing list shows no dot. An undone
  // first recharge still shows it, because that flag decides alone.
  EXPECT_FALSE(ChargeDot(1, {}, std::nullopt));
  EXPECT_TRUE(ChargeDot(0, {}, std::nullopt));
}

// Every condition must hold at once, so each refusal changes one argument of the accepted first
// call. The amount may be a fraction: 0.5 passes, while 0 and -1 do not.
TEST(LobbyRules, ThePigsDotWantsARunningWholePigWithSomethingInIt) {
  EXPECT_TRUE(WelfarePigDot(true, 1, 0, 1));
  EXPECT_TRUE(WelfarePigDot(true, 0.5, 0, 1));
  EXPECT_FALSE(WelfarePigDot(false, 1, 0, 1));
  EXPECT_FALSE(WelfarePigDot(true, 0, 0, 1));
  EXPECT_FALSE(WelfarePigDot(true, -1, 0, 1));
  EXPECT_FALSE(WelfarePigDot(true, 1, 1, 1));
  EXPECT_FALSE(WelfarePigDot(true, 1, 0, 0));
  EXPECT_FALSE(WelfarePigDot(true, 1, 0, -1));
}

// The level matters only at switch 1, where the bound of 3 passed below is inclusive: 3 is shown
// and 2 is not. Any other nonzero switch tested hides the button even at level 9.
TEST(LobbyRules, TheGuildsButtonIsForAllForAVipLevelOrForNobody) {
  const struct {
    int32_t guild_switch;
    int32_t vip;
    bool shown;
  } cases[] = {{0, 0, true}, {1, 3, true}, {1, 4, true}, {1, 2, false}, {2, 9, false}, {-1, 9, false}};
  for (const auto& [guild_switch, vip, shown] : cases) {
    EXPECT_EQ(GuildButtonShown(guild_switch, vip, 3), shown) << guild_switch << " " << vip;
  }
}

// The flags have opposite senses: daily packages open at 1, while a feature is open at 0 and
// closed at 1.
TEST(LobbyRules, ButtonsLeadByTheFlagsTheyRead) {
  EXPECT_TRUE(OpensDailyPackages(1));
  for (const int32_t flag : {0, 2, -1}) EXPECT_FALSE(OpensDailyPackages(flag)) << flag;
  EXPECT_EQ(PhoneBindPage(""), 0);
  EXPECT_EQ(PhoneBindPage("13800138000"), 1);
  EXPECT_TRUE(FeatureOpen(0));
  for (const int32_t off : {1, 2, -1}) EXPECT_FALSE(FeatureOpen(off)) << off;
}

}  // namespace
}  // namespace coral::lobby_rules
