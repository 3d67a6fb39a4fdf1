// An amount of an item, as reward lists and item cells hold it, and the items that have fixed roles.
#pragma once

#include <compare>
#include <cstdint>

#include "base/fields.h"

namespace coral {

// Names a row of the item table.
struct ItemKey {
  int32_t id = 0;
  int32_t sub_id = 0;

  auto operator<=>(const ItemKey&) const = default;
};

// clang-format off

// The tables write it as the cell [id, sub-id, count], which FromValue<ItemInfo> reads.
struct ItemInfo {
  CORAL_FIELDS(
    (int32_t, ItemID)
    (int32_t, ItemSubID)
    (int64_t, ItemCount)
  )

  static constexpr ItemInfo Of(ItemKey item, int64_t count) { return {item.id, item.sub_id, count}; }

  constexpr ItemKey Key() const { return {ItemID, ItemSubID}; }
  bool operator==(const ItemInfo&) const = default;
};

// clang-format on

inline constexpr int32_t kCurrencyGroup = 0;
inline constexpr ItemKey kDiamondItem{kCurrencyGroup, 1};
inline constexpr ItemKey kGoldItem{kCurrencyGroup, 2};
inline constexpr ItemKey kIntegralItem{kCurrencyGroup, 3};
inline constexpr ItemKey kTicketItem{kCurrencyGroup, 6};

// The items that have a button in the room.
inline constexpr int32_t kRoomItemGroup = 1;
inline constexpr ItemKey kLockItem{kRoomItemGroup, 1};
inline constexpr ItemKey kFrozenItem{kRoomItemGroup, 2};
inline constexpr ItemKey kSummonItem{kRoomItemGroup, 3};
inline constexpr ItemKey kRageItem{kRoomItemGroup, 4};
inline constexpr ItemKey kCloneItem{kRoomItemGroup, 5};
inline constexpr ItemKey kBronzeWarheadItem{kRoomItemGroup, 6};
inline constexpr ItemKey kSilverWarheadItem{kRoomItemGroup, 7};
inline constexpr ItemKey kGoldenWarheadItem{kRoomItemGroup, 8};
inline constexpr ItemKey kPurpleWarheadItem{kRoomItemGroup, 9};
inline constexpr ItemKey kMultipleHitItem{kRoomItemGroup, 15};

constexpr bool IsWarhead(ItemKey item) { return item >= kBronzeWarheadItem && item <= kPurpleWarheadItem; }

}  // namespace coral
