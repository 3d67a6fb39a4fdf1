// What the hall's balance pills show while shows play out wins that the server has paid: the figures of the show's
// start, until the last show lets them go or is destroyed, while the profile moves on.
#include "account/shown_balances.h"

#include <gtest/gtest.h>

#include <memory>

#include "framework/core/singleton.h"

namespace coral {
namespace {

using Figures = ShownBalances::Figures;

class Shown : public testing::Test {
 protected:
  void SetUp() override {
    ShownBalances::Instance().released.Connect(listener_, [this] { ++released_; });
  }
  void TearDown() override { ShutDownSingletons(); }

  ShownBalances& Balances() { return ShownBalances::Instance(); }

  Object listener_;
  int released_ = 0;
};

constexpr Figures kBefore{.gold = 5'000'000, .diamonds = 100, .integral = 2'000, .tickets = 3};
// A spin's cost and its prize, as the server's notices bring them.
constexpr Figures kPaid{.gold = 5'050'000, .diamonds = 90, .integral = 2'000, .tickets = 3};
constexpr Figures kLater{.gold = 5'090'000, .diamonds = 90, .integral = 2'001, .tickets = 4};

TEST_F(Shown, AShowKeepsTheFiguresOfItsStartUntilItEnds) {
  EXPECT_EQ(Balances().Shown(kBefore), kBefore) << "no show: the profile's";
  Object wheel;
  Balances().Hold(wheel, kBefore);
  EXPECT_EQ(Balances().Shown(kPaid), kBefore);
  // The same show again, or another show meanwhile, keeps the figures where the first put them.
  Balances().Hold(wheel, kPaid);
  Object pig;
  Balances().Hold(pig, kPaid);
  EXPECT_EQ(Balances().Shown(kLater), kBefore);
  Balances().Release(wheel);
  EXPECT_EQ(Balances().Shown(kLater), kBefore) << "the pig still plays";
  EXPECT_EQ(released_, 0);
  Balances().Release(pig);
  EXPECT_EQ(released_, 1);
  EXPECT_EQ(Balances().Shown(kLater), kLater);
  // A release with nothing held tells nobody.
  Balances().Release(pig);
  EXPECT_EQ(released_, 1);
  // The next show starts from the figures of its own start.
  Balances().Hold(pig, kLater);
  EXPECT_EQ(Balances().Shown(kBefore), kLater);
}

TEST_F(Shown, AShowDestroyedWithoutItsReleaseLetsTheFiguresGo) {
  auto wheel = std::make_unique<Object>();
  Balances().Hold(*wheel, kBefore);
  EXPECT_EQ(Balances().Shown(kPaid), kBefore);
  wheel.reset();
  EXPECT_EQ(Balances().Shown(kPaid), kPaid);
  // And it holds nothing for a show that comes later.
  Object pig;
  Balances().Hold(pig, kPaid);
  EXPECT_EQ(Balances().Shown(kLater), kPaid);
  Balances().Release(pig);
  EXPECT_EQ(Balances().Shown(kLater), kLater);
  // A show that starts straight after one was destroyed, with nothing shown between, keeps its own start's figures.
  wheel = std::make_unique<Object>();
  Balances().Hold(*wheel, kBefore);
  wheel.reset();
  Balances().Hold(pig, kPaid);
  EXPECT_EQ(Balances().Shown(kLater), kPaid);
}

}  // namespace
}  // namespace coral
