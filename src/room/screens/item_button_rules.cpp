/*
 * Decides an item button's caption and refusal text from the table row and what is held. A null
 * `held` counts as none.
 */
#include "room/screens/item_button_rules.h"

#include "base/format.h"

namespace coral::item_button {

bool Enough(const TItem& item, const ItemInfo* held) { return held && held->ItemCount >= item.UseAmount; }

Look LookOf(const TItem& item, const ItemInfo* held) {
  if (Enough(item, held) || item.PriceType == kNotForSale) {
    return {true, Format("{0}/{1}", held ? held->ItemCount : 0, item.UseAmount)};
  }
  // Widened before multiplying so that a large price does not overflow 32 bits. Holding 3 of 5 at
  // a price of 20 shows "100"; not for sale, it shows "3/5".
  return {false, std::to_string(static_cast<int64_t>(item.UnitPrice) * item.UseAmount)};
}

// The comparison comes first because an unsigned difference would wrap to a huge time.
uint64_t TimeLeft(uint64_t end_ms, uint64_t now_ms) { return end_ms > now_ms ? end_ms - now_ms : 0; }

std::string ShortOf(const TItem& item, int64_t gold, int64_t diamonds) {
  if (item.PriceType == kForGold && gold < item.UnitPrice) return "金币不足";
  if (item.PriceType == kForDiamonds && diamonds < item.UnitPrice) return "钻石不足";
  // Returned whatever is held, so ask Enough first.
  if (item.PriceType == kNotForSale) return "[" + item.Name + "] 数量不足";
  return {};
}

}  // namespace coral::item_button
