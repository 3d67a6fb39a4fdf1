// The investments' rules at their edges: the insurance's bar, which steps and boxes may be claimed, and the prices
// and counts as they read.
#include "activities/invest_rules.h"

#include <gtest/gtest.h>

namespace coral {
namespace {

using invest_rules::Award;

// Checks the investments' rules with rows and infos built on the spot. FillOf turns the spent
// amount into a bar position, moving evenly between the fixed stops of neighbouring steps, so a
// step's threshold and its id both matter. StepOf and BoxOf answer with the same three states,
// locked, claimable and fetched, from different conditions. The remaining functions turn amounts
// into the texts and counts shown.
TInvestCostRewardHelper::Row Step(int32_t id, int64_t need) {
  auto row = std::make_shared<TInvestCostReward>();
  row->Id = id;
  row->NeedCurrencyCost = need;
  return row;
}

TEST(InvestCostFill, RunsThroughTheStopsOfTheStepsReached) {
  const std::vector<TInvestCostRewardHelper::Row> steps = {Step(1, 100),  Step(2, 300),  Step(3, 700), Step(4, 1000),
                                                           Step(5, 2000), Step(6, 3000), Step(7, 5000)};
  struct Case {
    int64_t spent;
    float fill;
  };
  // The first stop is 0.07, so 50 of 100 stands at 0.035. Spending 200 is halfway from 100 to 300,
  // and so halfway through the 0.13 between stops 0.07 and 0.2, which is 0.135. In the last span
  // 4000 gives 0.73 + 0.135 = 0.865, and past 5000 the bar stays at 1.
  for (const Case& c : {Case{0, 0}, Case{50, 0.035f}, Case{100, 0.07f}, Case{200, 0.07f + 0.5f * 0.13f},
                        Case{4000, 0.73f + 0.5f * 0.27f}, Case{5000, 1}, Case{9000, 1}}) {
    EXPECT_NEAR(invest_rules::FillOf(steps, c.spent), c.fill, 1e-5) << c.spent;
  }
  // Two steps at one threshold divide by nothing.
  EXPECT_FLOAT_EQ(invest_rules::FillOf({Step(1, 100), Step(2, 100), Step(3, 300)}, 100), 0.2f);
  // With no steps there is no stop to stand at, so the bar is empty although 100 was spent.
  EXPECT_FLOAT_EQ(invest_rules::FillOf({}, 100), 0);
  // A table of fewer steps than stops stands at its last step's stop once it is passed, and reads no step past it.
  EXPECT_FLOAT_EQ(invest_rules::FillOf({Step(1, 100), Step(2, 100), Step(3, 300)}, 300), 0.33f);
  // A first step at nothing spent, with less than nothing spent, divides by nothing too.
  EXPECT_FLOAT_EQ(invest_rules::FillOf({Step(1, 0), Step(2, 300)}, -10), 0);
  // A step whose id is below the stops fills the bar rather than read before them.
  EXPECT_FLOAT_EQ(invest_rules::FillOf({Step(1, 100), Step(-1, 50)}, 60), 1);
}

TEST(InvestCostFill, EachStepsThresholdOneShortExactlyAndOneOver) {
  const std::vector<TInvestCostRewardHelper::Row> steps = {Step(1, 100),  Step(2, 300),  Step(3, 700), Step(4, 1000),
                                                           Step(5, 2000), Step(6, 3000), Step(7, 5000)};
  // A threshold met exactly stands on its stop: 300 gives 0.2. One more moves it by 1/400 of the
  // next 0.13, since that span runs from 300 to 700. Less than nothing spent is not held at 0
  // here: -10 of 100 gives -0.1 * 0.07 = -0.007.
  for (const auto& [spent, fill] :
       {std::pair<int64_t, float>{99, 0.0693f}, std::pair<int64_t, float>{299, 0.07f + 0.13f * 199 / 200},
        std::pair<int64_t, float>{300, 0.2f}, std::pair<int64_t, float>{301, 0.2f + 0.13f / 400},
        std::pair<int64_t, float>{2999, 0.6f + 0.13f * 999 / 1000}, std::pair<int64_t, float>{3000, 0.73f},
        std::pair<int64_t, float>{4999, 0.73f + 0.27f * 1999 / 2000}, std::pair<int64_t, float>{5001, 1},
        std::pair<int64_t, float>{-10, -0.007f}}) {
    EXPECT_NEAR(invest_rules::FillOf(steps, spent), fill, 1e-5) << spent;
  }
  // A table of more steps than the bar has stops fills it once they are passed.
  std::vector<TInvestCostRewardHelper::Row> many = steps;
  // The eighth step has no stop of its own. At 5500 the seventh is passed and the eighth not yet
  // reached, and the bar already reads full and stays there at 6000.
  many.push_back(Step(8, 6000));
  EXPECT_FLOAT_EQ(invest_rules::FillOf(many, 6000), 1);
  EXPECT_FLOAT_EQ(invest_rules::FillOf(many, 5500), 1);
}

TEST(InvestCostSteps, ReachedOnceSignedAndSpentThenFetchedOnce) {
  struct Case {
    InvestCostInfo info;
    int64_t needed;
    Award award;
  };
  // The recharge is looked at first: with is_recharged at 0 a step is locked, even if it is in the
  // finished list. Values other than 0 count as recharged, as the case with 2 shows. The step
  // asked for is 3, so a list of 2 and 4 does not mark it fetched. Spending exactly what is needed
  // is enough.
  for (const Case& c : {Case{{.is_recharged = 1, .total_cost = 999}, 1000, Award::Locked},
                        Case{{.is_recharged = 1, .total_cost = 1000}, 1000, Award::Claimable},
                        Case{{.is_recharged = 1, .total_cost = 1001}, 1000, Award::Claimable},
                        Case{{.is_recharged = 0, .total_cost = 5000}, 1000, Award::Locked},
                        Case{{.is_recharged = 2, .total_cost = 5000}, 1000, Award::Claimable},
                        Case{{.is_recharged = 1, .total_cost = 5000, .finished_list = {3}}, 1000, Award::Fetched},
                        Case{{.is_recharged = 1, .total_cost = 5000, .finished_list = {2, 4}}, 1000, Award::Claimable},
                        Case{{.is_recharged = 0, .total_cost = 5000, .finished_list = {3}}, 1000, Award::Locked},
                        Case{{.is_recharged = 1, .total_cost = 0}, 0, Award::Claimable}}) {
    SCOPED_TRACE(testing::Message() << c.info.is_recharged << " " << c.info.total_cost << " of " << c.needed);
    EXPECT_EQ(invest_rules::StepOf(c.info, 3, c.needed), c.award);
  }
}

TEST(InvestGunBoxes, OpenOnceATierIsBoughtAndTheCannonReachesThem) {
  // A box is known by its gun value, which serves both as the threshold and as the entry in
  // finished_list. That is why a list holding 50 leaves the box of 100 claimable.
  EXPECT_EQ(invest_rules::BoxOf({.max_recharge_id = 0, .max_gun_value = 5000}, 50), Award::Locked);
  EXPECT_EQ(invest_rules::BoxOf({.max_recharge_id = 1, .max_gun_value = 100}, 100), Award::Claimable);
  EXPECT_EQ(invest_rules::BoxOf({.max_recharge_id = 1, .max_gun_value = 99}, 100), Award::Locked);
  EXPECT_EQ(invest_rules::BoxOf({.max_recharge_id = 2, .max_gun_value = 100, .finished_list = {100}}, 100),
            Award::Fetched);
  EXPECT_EQ(invest_rules::BoxOf({.max_recharge_id = 1, .max_gun_value = 101}, 100), Award::Claimable);
  // A tier counts as bought from 1 up; a negative id is locked just like 0.
  EXPECT_EQ(invest_rules::BoxOf({.max_recharge_id = -1, .max_gun_value = 5000}, 50), Award::Locked);
  EXPECT_EQ(invest_rules::BoxOf({.max_recharge_id = 1, .max_gun_value = 500, .finished_list = {50}}, 100),
            Award::Claimable);
}

TEST(InvestTexts, CountsInTenThousandsPricesInYuan) {
  // 15,000 is shown as 1.5 ten thousands and 10,000 as a bare 1, with no trailing zero. The count
  // of 3 is shown whole, and its size tag stays in the text with nothing inside.
  EXPECT_EQ(invest_rules::StepRewardText(0, 15'000), "x1.5<size=26>万</size>");
  EXPECT_EQ(invest_rules::StepRewardText(5, 10'000), "x1<size=26>万</size>");
  EXPECT_EQ(invest_rules::StepRewardText(6, 3), "x3<size=26></size>");
  EXPECT_EQ(invest_rules::StepRewardText(7, 20'000), "x2<size=26>万</size>");
  EXPECT_EQ(invest_rules::TenThousandsText(25'000), "x2.5<size=20>万</size>");
  EXPECT_EQ(invest_rules::TenThousandsText(0), "x0<size=20>万</size>");
  // Prices come in fen, 100 to the yuan, and the rest is dropped: 699 reads as 6 and 99 as 0.
  for (const auto& [fen, yuan] : {std::pair<int64_t, int64_t>{600, 6}, {699, 6}, {99, 0}, {100, 1}, {0, 0}}) {
    EXPECT_EQ(invest_rules::Yuan(fen), yuan) << fen;
  }
  EXPECT_EQ(invest_rules::ContractText(false, 3000), "签约 ￥30");
  EXPECT_EQ(invest_rules::ContractText(true, 3000), "已签约");
  EXPECT_EQ(invest_rules::ItemsForPrice(3000, 100), 30);
  // Only whole items count: 3000 / 7 is 428.57, so 428.
  EXPECT_EQ(invest_rules::ItemsForPrice(3000, 7), 428);
  EXPECT_EQ(invest_rules::ItemsForPrice(3000, 1), 3000);
  // A unit price of 0 or below gives 0 items, which keeps the division from ever meeting a zero.
  EXPECT_EQ(invest_rules::ItemsForPrice(3000, 0), 0);
  EXPECT_EQ(invest_rules::ItemsForPrice(3000, -5), 0);
  EXPECT_EQ(invest_rules::FirstTierText(0), "立即投资");
  EXPECT_EQ(invest_rules::FirstTierText(1), "已投资");
  EXPECT_EQ(invest_rules::FirstTierText(-1), "立即投资");
  // The second tier counts as bought from id 2 up. Below that the text offers the price in yuan,
  // 9800 fen as 98, even when no first tier is bought.
  EXPECT_EQ(invest_rules::SecondTierText(1, 9800), "追加 ￥98");
  EXPECT_EQ(invest_rules::SecondTierText(2, 9800), "已投资");
  EXPECT_EQ(invest_rules::SecondTierText(3, 9800), "已投资");
  EXPECT_EQ(invest_rules::SecondTierText(0, 0), "追加 ￥0");
}

}  // namespace
}  // namespace coral
