/*
 * Lists a catch's items and checks gold against pending piercing hits, both without side effects.
 */
#include "room/model/catch_rules.h"

#include "base/saturating.h"

namespace coral::catch_rules {

std::vector<ItemInfo> CatchItems(int64_t diamonds, const std::vector<kxproto::CLFRItemInfo>& items) {
  std::vector<ItemInfo> list;
  if (diamonds > 0) list.push_back(ItemInfo::Of(kDiamondItem, diamonds));
  for (const kxproto::CLFRItemInfo& item : items) list.push_back({item.item_id, item.item_sub_id, item.item_count});
  return list;
}

bool CoversPiercingHit(int64_t gold, int64_t gun_value, const std::map<int64_t, int64_t>& waiting) {
  int64_t total = gun_value;
  // At gun value 100 with 100 and 200 waiting, the total is 400: gold of 400 passes, 399 does not.
  for (const auto& [index, value] : waiting) total = SaturatingAdd(total, value);
  return gold >= total;
}

}  // namespace coral::catch_rules
