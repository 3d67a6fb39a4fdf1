// The counts that the hub keeps up itself between two queries: a shop purchase counted, the vault's items stored and
// taken out, and the activity points that a fetched task gives. At the ends of their types they stop there.
#pragma once

#include <cstdint>
#include <vector>

#include "content/tables/item_info.h"
#include "hall/hub/hall_models.h"
#include "net/protocol/platform/shop.h"

namespace coral {

// Counts one purchase in every entry of the shop id; false when none holds it, and the counts must be asked again.
bool CountPurchase(std::vector<kxproto::CLPFShopBuyCountItem>& counts, int32_t shop_id);

// The stored item joins the one of its id and sub-id in the vault, or is added.
void StoreInVault(std::vector<ItemInfo>& vault, const ItemInfo& stored);
// The taken item leaves the one of its id and sub-id; an item the vault does not hold changes nothing.
void TakeFromVault(std::vector<ItemInfo>& vault, const ItemInfo& taken);

// A daily task's points count for the day, a weekly one's for the week; another type's for neither.
void AddActivity(ActiveInfo& active, int32_t task_type, int32_t points);

}  // namespace coral
