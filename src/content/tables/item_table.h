// The catalogue of items. An item is named by its id, which is its group, and its sub-id.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/value.h"
#include "content/tables/item_info.h"
#include "content/tables/table_helper.h"

namespace coral {

enum class EnumItemEffectType { None, Lock, Frozen, Summon, Rage, Cloned, Bomb, Muiltiple };

// clang-format off

struct TItem {
  CORAL_FIELDS(
    (int32_t, Id)
    (int32_t, SubId)
    (std::string, Name)
    (std::string, Desc)
    (std::string, Icon)  // see ItemIconPath
    (int32_t, Cd)  // milliseconds
    (int32_t, LimitCount)  // -1: no limit
    (int32_t, MinVipLevelForUse)
    (int32_t, IsVirtual)
    (int32_t, UseAmount)
    (EnumItemEffectType, Effect)
    (std::vector<int32_t>, EffectParam)  // [milliseconds] for a timed effect
    (int32_t, BagView)  // 1: listed in the backpack
    (int32_t, MinVipLevelForPurchase)
    (int32_t, PriceType)  // 0 not for sale, 1 diamonds, 2 gold
    (int32_t, UnitPrice)
    (int32_t, WarehouseView)  // 1: a guild warehouse takes it
    (int32_t, WarehouseLimit)
    (int32_t, BankMinSendAmount)
    (int32_t, DonateGroup)  // the least that can be donated or allotted
  )
};
using TItemHelper = TableHelper<TItem>;

// clang-format on

// Null when the catalogue lacks the item.
std::shared_ptr<TItem> ItemRow(ItemKey item);
// The resource path of an icon that a table names.
std::string ItemIconPath(std::string_view icon);

}  // namespace coral
