// What the hall's notices name by number: the balance that a resource change adds to, and what a recharge success paid
// for. The pay screen sends a purchase's content type with the recharge request, and its success names it again.
#pragma once

#include <cstdint>
#include <optional>

namespace coral {

enum class Balance : uint8_t { Diamond, Gold, BoundGold, Integral, Magic };

// The balance that a resource-change notice of this kind adds its delta to; none for a kind the client does not know.
std::optional<Balance> BalanceOfChange(int8_t kind);

enum class Purchase : uint8_t { ShopItem, MonthCard, FirstCharge, DailyCharge, InvestGun, InvestCost };

// What a recharge success of this content type paid for; none for a type the client does not know.
std::optional<Purchase> PurchaseOfContent(int32_t content_type);
// The content type that the pay screen sends for the purchase.
int32_t ContentTypeOf(Purchase purchase);

}  // namespace coral
