// Between the tables' items and the item records of the messages, of which each module has its own.
#pragma once

#include <vector>

#include "net/protocol/platform/item_info.h"
#include "sandbox/account.h"

namespace coral::sandbox {

template <class WireItem = kxproto::CLPFItemInfo>
std::vector<WireItem> ToWire(const Items& items) {
  std::vector<WireItem> records;
  for (const ItemInfo& item : items) records.push_back({item.ItemID, item.ItemSubID, item.ItemCount});
  return records;
}

ItemInfo FromWire(const auto& record) { return {record.item_id, record.item_sub_id, record.item_count}; }

}  // namespace coral::sandbox
