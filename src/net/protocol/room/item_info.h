// The item reference of the fishing room's rewards and drops.
#pragma once

#include "net/protocol/wire_types.h"

namespace kxproto {

// clang-format off
// Item id 0 is a currency: sub-id 1 diamonds, 2 gold.
struct CLFRItemInfo {
  CORAL_FIELDS(
    (int32_t, item_id)
    (int32_t, item_sub_id)
    (int64_t, item_count)
  )
};
// clang-format on

}  // namespace kxproto
