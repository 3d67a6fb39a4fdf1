// The numbers of the hall's notices: which balance a resource change adds to, and what a recharge success paid for.
#include "hall/hub/notice_kinds.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace coral {
namespace {

TEST(NoticeKinds, EachResourceChangeAddsToItsOwnBalanceAndAnUnknownKindToNone) {
  const struct {
    int8_t kind;
    std::optional<Balance> balance;
  } cases[] = {
      {1, Balance::Diamond},
      {2, Balance::Gold},
      {3, Balance::BoundGold},  // bound gold is a balance of its own, never the gold
      {4, Balance::Integral},
      {5, Balance::Magic},
      {0, std::nullopt},
      {6, std::nullopt},
      {-1, std::nullopt},
      {std::numeric_limits<int8_t>::max(), std::nullopt},
      {std::numeric_limits<int8_t>::min(), std::nullopt},
  };
  for (const auto& [kind, balance] : cases) {
    EXPECT_EQ(BalanceOfChange(kind), balance) << int{kind};
  }
}

TEST(NoticeKinds, ARechargeSuccessNamesThePurchaseByTheTypeThePayScreenSent) {
  const struct {
    int32_t content_type;
    std::optional<Purchase> purchase;
  } cases[] = {
      {1, Purchase::ShopItem},
      {2, Purchase::MonthCard},
      {3, Purchase::FirstCharge},
      {4, Purchase::DailyCharge},
      {5, Purchase::InvestGun},
      {6, Purchase::InvestCost},
      {0, std::nullopt},
      {7, std::nullopt},
      {-1, std::nullopt},
      {std::numeric_limits<int32_t>::max(), std::nullopt},
      {std::numeric_limits<int32_t>::min(), std::nullopt},
  };
  for (const auto& [content_type, purchase] : cases) {
    EXPECT_EQ(PurchaseOfContent(content_type), purchase) << content_type;
    if (purchase) {
      EXPECT_EQ(ContentTypeOf(*purchase), content_type);
    }
  }
}

}  // namespace
}  // namespace coral
