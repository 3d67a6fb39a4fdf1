/*
 * Maps the numbers in notices to enum values and back by position in a table, counting from 1.
 */
#include "hall/hub/notice_kinds.h"

#include <array>

namespace coral {

namespace {

// By the resource-change notice's kind, from 1.
constexpr std::array kBalances = {Balance::Diamond, Balance::Gold, Balance::BoundGold, Balance::Integral,
                                  Balance::Magic};
// By the content type, from 1.
constexpr std::array kPurchases = {Purchase::ShopItem,    Purchase::MonthCard, Purchase::FirstCharge,
                                   Purchase::DailyCharge, Purchase::InvestGun, Purchase::InvestCost};

// A number of 0, below it or past the end gives nullopt; 1 gives the first entry.
template <class Kind, size_t kCount>
std::optional<Kind> FromOne(const std::array<Kind, kCount>& kinds, int64_t number) {
  if (number < 1 || number > static_cast<int64_t>(kCount)) return std::nullopt;
  return kinds[static_cast<size_t>(number - 1)];
}

}  // namespace

std::optional<Balance> BalanceOfChange(int8_t kind) { return FromOne(kBalances, kind); }

std::optional<Purchase> PurchaseOfContent(int32_t content_type) { return FromOne(kPurchases, content_type); }

// Inverts PurchaseOfContent only while kPurchases keeps the enum's order: FirstCharge is 2 in the
// enum and 3 as content type.
int32_t ContentTypeOf(Purchase purchase) { return static_cast<int32_t>(purchase) + 1; }

}  // namespace coral
