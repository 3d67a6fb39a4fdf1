// The guild's requests. `operation_type` and `is_open_ui` are never sent: they come back in the reply's event, to tell
// its listener what the reply is for.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "account/requests/request_sender.h"
#include "content/tables/item_info.h"

namespace coral {

class GuildRequests : public virtual RequestSender {
 public:
  void SendGuildQueryRecommendListReq(int32_t operation_type);
  void SendGuildSearchReq(int32_t guild_id);
  void SendGuildJoinReq(int32_t guild_id);
  void SendGuildQuickJoinReq();
  void SendGuildCreateReq(const std::string& guild_name, int32_t badge, int32_t user_level_limit,
                          int32_t vip_level_limit, int8_t allow_auto_join);

  void SendGuildQueryInfoReq(bool is_open_ui);
  // `data` has the request's six fields by name. One that is missing, or no number that fits, throws ValueError.
  void SendGuildModifyInfoReq(const ValueMap& data);
  void SendGuildUpgradeReq();
  void SendGuildExitReq();
  void SendGuildQueryJoinListReq();
  void SendGuildHandleJoinReq(int32_t user_id, int32_t agree);
  void SendGuildKickMemberReq(const std::vector<int32_t>& ids);

  void SendGuildQueryWelfareReq();
  void SendGuildFetchWelfareReq();
  void SendGuildQueryRedPacketInfo();
  void SendGuildQueryRedPacketRankReq();
  void SendGuildActRedPacketReq();

  void SendGuildBagQueryInfoReq(int32_t operation_type);
  void SendGuildBagQueryLogReq(int32_t page, int32_t operation_type);
  // The events of these two have the ItemInfo as "ItemInfo".
  void SendGuildBagStoreItemReq(const ItemInfo& info);
  void SendGuildBagFetchItemReq(const ItemInfo& info, int32_t user_id);
};

}  // namespace coral
