// The hub's guild warehouse: what it holds and its log, a page at a time, storing and fetching. A screen that uses
// these includes this header and calls `ClanWarehouse()`; `Hub()` reaches the same members.
#pragma once

#include <cstdint>
#include <vector>

#include "content/tables/item_info.h"
#include "hall/hub/hub_feature.h"

namespace KXPROTO {
struct CLPFGuildBagLog;
struct CLPFGuildBagQueryLogAck;
}  // namespace KXPROTO

namespace coral {

struct GuildBagLogAsked;

class GuildWarehouseHub : public HubFeature {
 public:
  void SendGuildBagQuery(int32_t operation_type);
  void SendGuildBagQueryLog(int32_t operation_type);
  void SendGuildBagStoreItem(const ItemInfo& info);
  void SendGuildBagFetchItem(const ItemInfo& info, int32_t user_id);
  int32_t HouseJournalPage = 0;
  const std::vector<ItemInfo>& GetGuildBagItemInfoList() const { return guildBagItemInfoList; }
  const std::vector<KXPROTO::CLPFGuildBagLog>& GetGuildBagLogsList() const { return guildBagLogsList; }

 protected:
  GuildWarehouseHub();
  ~GuildWarehouseHub() override;
  void Listen(BaseModule& hub);
  void Reset();

 private:
  void OnGuildBagQueryLog(const KXPROTO::CLPFGuildBagQueryLogAck& ack, const GuildBagLogAsked& echo);

  std::vector<ItemInfo> guildBagItemInfoList;
  std::vector<KXPROTO::CLPFGuildBagLog> guildBagLogsList;
  bool guildBagLogsEnded = false;  // the last page came back short
};

GuildWarehouseHub& ClanWarehouse();

}  // namespace coral
