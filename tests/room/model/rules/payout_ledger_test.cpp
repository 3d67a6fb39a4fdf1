// What the room owes its seats while a catch's coins fly: each debt paid once, by whichever way it is settled.
#include "room/model/payout_ledger.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <vector>

namespace coral {

// Failures name the amounts.
static void PrintTo(const Payout& payout, std::ostream* out) {
  *out << "gold " << payout.gold << ", integral " << payout.integral;
}
// The test library finds these printers by the namespace of the printed type, so they stand in
// coral itself; inside the unnamed namespace below they would not be found.
static void PrintTo(const PayoutLedger::Settled& settled, std::ostream* out) {
  *out << "to " << settled.owner << ": ";
  PrintTo(settled.payout, out);
}

namespace {

// Gold is summed in 64 bits and integral in 32, so each has its own limit.
constexpr int64_t kMostGold = std::numeric_limits<int64_t>::max();
constexpr int32_t kMostIntegral = std::numeric_limits<int32_t>::max();
constexpr int32_t kAnn = 1'000'001;
constexpr int32_t kBen = 1'000'002;

using Settled = PayoutLedger::Settled;

TEST(PayoutLedger, AnEmptyPayoutOwesNothingAndEveryOtherIsOwed) {
  struct Case {
    Payout payout;
    bool owed;
  };
  // Empty means that both amounts are zero. A negative amount is still a debt, so gold of -3 gets
  // an id.
  for (const Case& c : {Case{{}, false}, Case{{.gold = 1}, true}, Case{{.integral = 1}, true}, Case{{.gold = -3}, true},
                        Case{{.gold = 300, .integral = 7}, true}}) {
    PayoutLedger ledger;
    const PayoutLedger::Id id = ledger.Owe(kAnn, c.payout);
    EXPECT_EQ(id != PayoutLedger::kNone, c.owed) << c.payout.gold << " " << c.payout.integral;
    EXPECT_EQ(ledger.Owed(kAnn), c.owed ? c.payout : Payout{});
    EXPECT_EQ(ledger.Empty(), !c.owed);
  }
}

TEST(PayoutLedger, ADebtIsSettledOnceWhicheverWaySettlesIt) {
  PayoutLedger ledger;
  // Two debts of one owner keep separate ids, so each can be settled alone, while Owed adds them
  // up: 300 gold from the first and 7 integral from the second.
  const PayoutLedger::Id first = ledger.Owe(kAnn, {.gold = 300});
  const PayoutLedger::Id second = ledger.Owe(kAnn, {.integral = 7});
  const PayoutLedger::Id bens = ledger.Owe(kBen, {.gold = 50});
  EXPECT_NE(first, second);
  EXPECT_EQ(ledger.Owed(kAnn), (Payout{.gold = 300, .integral = 7}));

  EXPECT_EQ(ledger.Settle(first), (Settled{.owner = kAnn, .payout = {.gold = 300}}));
  // Settling removes the debt, so a repeated id yields no value rather than an empty payout, and
  // kNone behaves the same way.
  EXPECT_EQ(ledger.Settle(first), std::nullopt);
  EXPECT_EQ(ledger.Settle(PayoutLedger::kNone), std::nullopt);
  EXPECT_EQ(ledger.Owed(kAnn), (Payout{.integral = 7}));

  // The player leaves: the rest of their debts are paid, and their coins landing later find nothing.
  EXPECT_EQ(ledger.SettleOwner(kAnn), (Settled{.owner = kAnn, .payout = {.integral = 7}}));
  EXPECT_EQ(ledger.SettleOwner(kAnn), std::nullopt);
  EXPECT_EQ(ledger.Settle(second), std::nullopt);
  // Settling all of one owner's debts leaves the other owner's untouched.
  EXPECT_EQ(ledger.Owed(kBen), (Payout{.gold = 50}));
  EXPECT_EQ(ledger.Settle(bens), (Settled{.owner = kBen, .payout = {.gold = 50}}));
  EXPECT_TRUE(ledger.Empty());
}

TEST(PayoutLedger, SettlingAllPaysEachOwnerTheSumInTheOrderOfTheirFirstDebt) {
  PayoutLedger ledger;
  const PayoutLedger::Id bens = ledger.Owe(kBen, {.gold = 50});
  ledger.Owe(kAnn, {.gold = 300, .integral = 2});
  ledger.Owe(kBen, {.gold = 25, .integral = 4});
  // Ben comes first because his debt of 50 was entered before Ann's. His later 25 joins that entry
  // instead of making a second one: 50 + 25 = 75 gold and 0 + 4 = 4 integral.
  EXPECT_EQ(ledger.SettleAll(), (std::vector<Settled>{{.owner = kBen, .payout = {.gold = 75, .integral = 4}},
                                                      {.owner = kAnn, .payout = {.gold = 300, .integral = 2}}}));
  EXPECT_TRUE(ledger.Empty());
  // An id handed out before SettleAll no longer finds a debt, so a late settlement cannot pay it
  // twice.
  EXPECT_EQ(ledger.Settle(bens), std::nullopt);
  EXPECT_EQ(ledger.Owed(kBen), Payout{});
  EXPECT_TRUE(ledger.SettleAll().empty());
  // Ids are not given again after the ledger empties.
  EXPECT_NE(ledger.Owe(kBen, {.gold = 1}), bens);
}

TEST(PayoutLedger, SumsStopAtTheLargestAmountsEitherWay) {
  PayoutLedger ledger;
  ledger.Owe(kAnn, {.gold = kMostGold, .integral = kMostIntegral});
  ledger.Owe(kAnn, {.gold = 1, .integral = 1});
  // One such debt still fits, as the smallest value lies one below the negated largest. It takes
  // the second to push the sum past the end, where it must stop at the minimum.
  ledger.Owe(kBen, {.gold = -kMostGold, .integral = -kMostIntegral});
  ledger.Owe(kBen, {.gold = -kMostGold, .integral = -kMostIntegral});
  EXPECT_EQ(ledger.Owed(kAnn), (Payout{.gold = kMostGold, .integral = kMostIntegral}));
  const Payout least{.gold = std::numeric_limits<int64_t>::min(), .integral = std::numeric_limits<int32_t>::min()};
  EXPECT_EQ(ledger.Owed(kBen), least);
  // The payout handed over is held at the same limits as the amount that Owed reports.
  EXPECT_EQ(ledger.SettleOwner(kBen), (Settled{.owner = kBen, .payout = least}));
  // Ben is already settled, so only Ann remains, and her extra 1 of each is absorbed by the limit.
  EXPECT_EQ(ledger.SettleAll(),
            (std::vector<Settled>{{.owner = kAnn, .payout = {.gold = kMostGold, .integral = kMostIntegral}}}));
}

}  // namespace
}  // namespace coral
