// The hub's guild warehouse: what it holds, storing and fetching. A screen that uses these includes this header and
// calls `GuildWarehouses()`; its log has a header of its own (guild_journal_hub.h).
#pragma once

#include <cstdint>
#include <vector>

#include "content/tables/item_info.h"
#include "hall/hub/hub_feature.h"

namespace coral {

class GuildWarehouseHub : public HubFeature {
 public:
  void SendGuildBagQuery(int32_t operation_type);
  void SendGuildBagStoreItem(const ItemInfo& info);
  void SendGuildBagFetchItem(const ItemInfo& info, int32_t user_id);
  const std::vector<ItemInfo>& GetGuildBagItemInfoList() const { return guild_bag_item_info_list_; }

 protected:
  void Listen(BaseModule& hub) override;
  void Reset() override { guild_bag_item_info_list_.clear(); }

 private:
  std::vector<ItemInfo> guild_bag_item_info_list_;
};

GuildWarehouseHub& GuildWarehouses();

}  // namespace coral
