// The hub's guilds: finding, joining and leaving one, its members and applications and the warehouse; their requests,
// what the replies bring and the CLIENT_ events raised on them. A screen that uses only these includes this header and
// calls `Clans()`; `Hub()` reaches the same members. The red packets and welfare are in guild_benefits_hub.h.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/value.h"
#include "content/tables/item_info.h"
#include "hall/hub/hall_models.h"
#include "hall/hub/hub_feature.h"

namespace KXPROTO {
struct CLPFGuildBagLog;
struct CLPFGuildBagQueryLogAck;
struct CLPFGuildInfo;
struct CLPFGuildJoinItem;
struct CLPFGuildMember;
}  // namespace KXPROTO

namespace coral {

struct GuildBagLogAsked;

class GuildHub : public HubFeature {
 public:
  template <class T>
  using Shared = std::shared_ptr<const T>;

  void OpenGuild();
  void SendGuildRecommendList(int32_t operation_type);
  void SendGuildQueryInfoReq(bool is_open_ui);
  void SendJoinGuild(int32_t id);
  void SendGuildQuickJoin();
  void SendGuildSearch(int32_t guild_id);
  void SendCreateGuild(const std::string& guild_name, int32_t user_level_limit, int32_t vip_level_limit,
                       int8_t allow_auto_join);
  void SendGuildBagQuery(int32_t operation_type);
  void SendGuildBagQueryLog(int32_t operation_type);
  void SendGuildBagStoreItem(const ItemInfo& info);
  void SendGuildBagFetchItem(const ItemInfo& info, int32_t user_id);
  void SendGuildKickMemberReq(const std::vector<int32_t>& ids);
  void SendGuildQueryJoinListReq();
  void SendGuildHandleJoinReq(int32_t id, int32_t agree);
  void SendGuildExitReq();
  void SendGuildModifyInfoReq(const ValueMap& data);
  void SendGuildUpgradeReq();
  void CheckGuildInfo(const GuildInfoData& info);
  std::vector<int32_t> CheckGuildRedDot() const { return {}; }
  int32_t BadgeId() const { return badgeId; }
  void SetBadgeId(int32_t id);
  int32_t MyJob = 0;  // 1: the chairman
  int32_t HouseJournalPage = 0;
  const std::vector<GuildInfoData>& GetGuildInfoList() const { return guildInfoList; }
  const std::optional<GuildInfoData>& GetShowGuildInfoData() const { return showGuildInfoData; }
  const std::vector<ItemInfo>& GetGuildBagItemInfoList() const { return guildBagItemInfoList; }
  const std::vector<KXPROTO::CLPFGuildBagLog>& GetGuildBagLogsList() const { return guildBagLogsList; }
  Shared<KXPROTO::CLPFGuildInfo> GetGuildInfo() const { return mGuildInfo; }
  const std::optional<std::vector<KXPROTO::CLPFGuildMember>>& GetGuildMember() const { return mGuildMembers; }
  Shared<std::vector<KXPROTO::CLPFGuildJoinItem>> GetGuildJoinList() const { return mGuildJoinList; }

 protected:
  GuildHub();
  ~GuildHub();
  void Listen(BaseModule& hub);
  void Reset();

 private:
  void OnGuildBagQueryLog(const KXPROTO::CLPFGuildBagQueryLogAck& ack, const GuildBagLogAsked& echo);

  std::vector<GuildInfoData> guildInfoList;
  std::vector<ItemInfo> guildBagItemInfoList;
  std::vector<KXPROTO::CLPFGuildBagLog> guildBagLogsList;
  bool guildBagLogsEnded = false;  // the last page came back short
  std::optional<GuildInfoData> showGuildInfoData;
  Shared<KXPROTO::CLPFGuildInfo> mGuildInfo;
  int32_t mGuildMemberLen = 0;
  std::optional<std::vector<KXPROTO::CLPFGuildMember>> mGuildMembers;
  Shared<std::vector<KXPROTO::CLPFGuildJoinItem>> mGuildJoinList;
  int32_t badgeId = 0;
};

// The hub, as the screens that use only its guilds see it.
GuildHub& Clans();

}  // namespace coral
