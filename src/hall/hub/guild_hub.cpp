// Guilds: the own one, finding, joining and leaving one, the badge of a new one, the applications and the warehouse.
#include "hall/hub/guild_hub.h"

#include "account/events/guild_events.h"
#include "account/game_player.h"
#include "account/net_controller.h"
#include "base/log.h"
#include "framework/core/base_module.h"
#include "framework/core/ui_types/guild_home_ui.h"
#include "framework/core/ui_types/guild_list_ui.h"
#include "framework/core/ui_types/guild_warehouse_journal_ui.h"
#include "framework/core/ui_types/guild_warehouse_ui.h"
#include "framework/core/ui_types/loading_ui.h"
#include "framework/ui/game_controller.h"
#include "framework/ui/items/item_views.h"
#include "framework/ui/ui_manager.h"
#include "hall/hub/guild_applications_hub.h"
#include "hall/hub/guild_badge_hub.h"
#include "hall/hub/guild_job_hub.h"
#include "hall/hub/guild_journal_hub.h"
#include "hall/hub/guild_members_hub.h"
#include "hall/hub/guild_requests_hub.h"
#include "hall/hub/guild_search_hub.h"
#include "hall/hub/guild_warehouse_hub.h"
#include "hall/hub/hub_parts.h"
#include "hall/hub/hub_popups.h"
#include "hall/hub/list_pages.h"
#include "hall/hub/lobby_hub.h"
#include "net/protocol/platform/guild.h"
#include "net/protocol/platform/guild_benefits.h"
#include "net/reply_listener.h"

namespace coral {

using namespace KXPROTO;

// The feature's parts, in the order in which they start to listen.
using GuildFeature =
    FeatureHub<HubFeatureSlot::kGuild, GuildHub, GuildMembersHub, GuildJobHub, GuildRequestsHub, GuildSearchHub,
               GuildBadgeHub, GuildApplicationsHub, GuildWarehouseHub, GuildJournalHub>;

namespace {

constexpr int32_t kOpenScreen = 1;
constexpr int8_t kNoGuild = 1;

}  // namespace

GuildHub& Clans() { return GuildFeature::Loaded<GuildHub>(); }

// Here, where the records its members hold are complete.
GuildHub::GuildHub() = default;
GuildHub::~GuildHub() = default;

void GuildHub::Reset() { mGuildInfo.reset(); }

GuildMembersHub& ClanMembers() { return GuildFeature::Loaded<GuildMembersHub>(); }

GuildMembersHub::GuildMembersHub() = default;
GuildMembersHub::~GuildMembersHub() = default;

void GuildMembersHub::Reset() {
  mGuildMemberLen = 0;
  mGuildMembers.reset();
}

GuildSearchHub& ClanSearch() { return GuildFeature::Loaded<GuildSearchHub>(); }

void GuildSearchHub::Reset() {
  guildInfoList.clear();
  showGuildInfoData.reset();
}

GuildJournalHub& ClanJournal() { return GuildFeature::Loaded<GuildJournalHub>(); }

GuildJournalHub::GuildJournalHub() = default;
GuildJournalHub::~GuildJournalHub() = default;

void GuildJournalHub::Reset() {
  HouseJournalPage = 0;
  guildBagLogsList.clear();
  guildBagLogsEnded = false;
}

GuildInfoData GuildInfoData::CreatGuild(const CLPFGuildInfo& info, int32_t join_flag) {
  return {info.id,
          info.name,
          info.desc,
          info.icon,
          info.level,
          info.user_level_limit,
          info.vip_level_limit,
          info.allow_auto_join,
          info.member_count,
          info.member_limit,
          info.president_id,
          info.president_name,
          join_flag};
}

void GuildHub::Listen(BaseModule& hub) {
  ListenToSuccess(hub, MsgType::NET_GUILD_QUERYINFO_ACK,
                  [this](const CLPFGuildQueryInfoAck& ack, const GuildInfoAsked& echo) {
                    mGuildInfo = std::make_shared<const CLPFGuildInfo>(ack.info);
                    GuildMembersHub& members = ClanMembers();
                    members.mGuildMemberLen = ack.members_len;
                    members.mGuildMembers = ack.members_array;
                    ClanJob().MyJob = ack.job;
                    if (echo.isOpenUI) return UI().SwitchScreen(EnumUIType::GuildHomeUI);
                    Module().Raise(MsgType::CLIENT_GUILD_MEMBER_REFRESH);
                  });
  ListenToSuccess(hub, MsgType::NET_GUILD_KICK_ACK, [](const CLPFGuildKickMemberAck&) {
    ToastDone();
    Net().SendGuildQueryInfoReq(false);
  });
  ListenToSuccess(hub, MsgType::NET_GUILD_EXIT_ACK, [this](const CLPFGuildExitAck&) {
    Player().GuildId = 0;
    Module().Raise(MsgType::CLIENT_GUILD_EXIT_ACK);
  });
  ListenToSuccess(hub, MsgType::NET_GUILD_MODIFYINFO_ACK, [this](const CLPFGuildModifyInfoAck&) {
    ToastDone();
    Net().SendGuildQueryInfoReq(false);
    Module().Raise(MsgType::CLIENT_GUILD_MODIFYINFO_ACK);
  });
  ListenToSuccess(hub, MsgType::NET_GUILD_UPGRADE_ACK, [this](const CLPFGuildUpgradeAck& ack) {
    if (!mGuildInfo) return Log::Warn("公会升级时还没有公会的信息");
    auto upgraded = std::make_shared<CLPFGuildInfo>(*mGuildInfo);
    upgraded->level = ack.guild_level;
    upgraded->member_limit = ack.guild_max_members;
    mGuildInfo = std::move(upgraded);
    ToastDone();
    Module().Raise(MsgType::CLIENT_GUILD_UI_REFRESH);
  });
}

void GuildSearchHub::Listen(BaseModule& hub) {
  ListenToReply(hub, MsgType::NET_GUILD_RECOMMENDLIST_ACK,
                [this](const CLPFGuildQueryRecommendListAck& ack, const GuildRecommendAsked& echo) {
                  guildInfoList.clear();
                  for (size_t i = 0; i < ack.array.size(); ++i) {
                    const int32_t flag = i < ack.join_flags_array.size() ? ack.join_flags_array[i] : 0;
                    guildInfoList.push_back(GuildInfoData::CreatGuild(ack.array[i], flag));
                  }
                  if (echo.OperationType == kOpenScreen) return UI().OpenUI(EnumUIType::GuildListUI);
                  Module().Raise(MsgType::CLIENT_GUILD_LIST_REFRESH);
                });
  ListenToSuccess(hub, MsgType::NET_GUILD_JOIN_ACK, [this](const CLPFGuildJoinAck&, const GuildJoinAsked& echo) {
    // Only an application that the server took is marked.
    const int32_t id = echo.GuildId;
    for (auto& guild : guildInfoList) {
      if (guild.Id == id) guild.JoinFlag = 1;
    }
    Module().Raise(MsgType::CLIENT_GUILD_LIST_REFRESH);
    Toast("申请成功");
  });
  ListenToSuccess(hub, MsgType::NET_GUILD_QUICKJOIN_ACK, [](const CLPFGuildQuickJoinAck& ack) {
    Player().SetGuildId(ack.info.id);
    Toast("快速加入成功");
  });
  ListenToSuccess(hub, MsgType::NET_GUILD_SEARCH_ACK, [this](const CLPFGuildSearchAck& ack) {
    CheckGuildInfo(GuildInfoData::CreatGuild(ack.info, ack.join_flag));
  });
}

GuildBadgeHub& ClanBadges() { return GuildFeature::Loaded<GuildBadgeHub>(); }

void GuildBadgeHub::Listen(BaseModule& hub) {
  ListenToSuccess(hub, MsgType::NET_GUILD_CREATE_ACK,
                  [](const CLPFGuildCreateAck& ack) { Player().SetGuildId(ack.info.id); });
}

GuildApplicationsHub& ClanApplications() { return GuildFeature::Loaded<GuildApplicationsHub>(); }

void GuildApplicationsHub::Listen(BaseModule& hub) {
  ListenToSuccess(hub, MsgType::NET_GUILD_QUERYJOIN_ACK, [this](const CLPFGuildQueryJoinListAck& ack) {
    mGuildJoinList = std::make_shared<const std::vector<CLPFGuildJoinItem>>(ack.item_array);
    Module().Raise(MsgType::CLIENT_GUILD_JOINLIST_REFRESH);
  });
  hub.Listen(MsgType::NET_GUILD_HANDLEJOIN_ACK, [this](const Message& event) {
    if (event.Content.IsNull() || ToastIfRefused(event.Content.As<CLPFGuildHandleJoinAck>())) return;
    ToastDone();
    Module().Raise(MsgType::CLIENT_GUILD_HANDLEJOIN_ACK, event.Content);
  });
}

GuildWarehouseHub& ClanWarehouse() { return GuildFeature::Loaded<GuildWarehouseHub>(); }

void GuildWarehouseHub::Listen(BaseModule& hub) {
  ListenToReply(hub, MsgType::NET_CUILD_BAGQUERY_ACK,
                [this](const CLPFGuildBagQueryInfoAck& ack, const GuildBagAsked& echo) {
                  if (ack.errcode == kNoGuild) return Toast("你没有公会");
                  if (ack.errcode != 0) return;
                  guildBagItemInfoList = ToItemInfos(ack.item_array);
                  if (echo.OperationType == kOpenScreen) return UI().OpenUI(EnumUIType::GuildWarehouseUI);
                  Module().Raise(MsgType::CLIENT_GUILD_BAGITEM_REFRESH);
                });
  ListenToSuccess(hub, MsgType::NET_GUILD_BAGSTORE_ACK, [this](const CLPFGuildBagStoreItemAck&) {
    ToastDone();
    SendGuildBagQuery(2);
  });
  ListenToSuccess(hub, MsgType::NET_GUILD_BAGFETCH_ACK, [this](const CLPFGuildBagFetchItemAck&) {
    ToastDone();
    SendGuildBagQuery(2);
  });
}

void GuildJournalHub::Listen(BaseModule& hub) {
  ListenToSuccess(
      hub, MsgType::NET_GUILD_BAGQUERYLOG_ACK,
      [this](const CLPFGuildBagQueryLogAck& ack, const GuildBagLogAsked& echo) { OnGuildBagQueryLog(ack, echo); });
}

void GuildJournalHub::OnGuildBagQueryLog(const CLPFGuildBagQueryLogAck& ack, const GuildBagLogAsked& echo) {
  // The page counts once the server has answered it.
  ++HouseJournalPage;
  guildBagLogsEnded = IsLastJournalPage(ack.log_array.size());
  const int32_t me = Player().UserID;
  for (const auto& line : ack.log_array) {
    if (JournalShows(ClanJob().MyJob, line.user_id, me)) guildBagLogsList.push_back(line);
  }
  if (echo.OperationType == kOpenScreen) return UI().OpenUI(EnumUIType::GuildWarehouseJournalUI);
  Module().Raise(MsgType::CLIENT_GUILD_BAGLOG_REFRESH);
}

GuildRequestsHub& ClanRequests() { return GuildFeature::Loaded<GuildRequestsHub>(); }

void GuildRequestsHub::OpenGuild() {
  if (Player().GuildId != 0) return SendGuildQueryInfoReq(true);
  ClanSearch().SendGuildRecommendList(kOpenScreen);
}

void GuildSearchHub::SendGuildRecommendList(int32_t operation_type) {
  Net().SendGuildQueryRecommendListReq(operation_type);
}
void GuildRequestsHub::SendGuildQueryInfoReq(bool is_open_ui) { Net().SendGuildQueryInfoReq(is_open_ui); }
void GuildSearchHub::SendJoinGuild(int32_t id) { Net().SendGuildJoinReq(id); }
void GuildSearchHub::SendGuildQuickJoin() { Net().SendGuildQuickJoinReq(); }
void GuildSearchHub::SendGuildSearch(int32_t guild_id) { Net().SendGuildSearchReq(guild_id); }

void GuildBadgeHub::SendCreateGuild(const std::string& guild_name, int32_t user_level_limit, int32_t vip_level_limit,
                                    int8_t allow_auto_join) {
  Net().SendGuildCreateReq(guild_name, badgeId, user_level_limit, vip_level_limit, allow_auto_join);
}

void GuildWarehouseHub::SendGuildBagQuery(int32_t operation_type) { Net().SendGuildBagQueryInfoReq(operation_type); }

void GuildJournalHub::SendGuildBagQueryLog(int32_t operation_type) {
  if (operation_type == kOpenScreen) {
    HouseJournalPage = 0;
    guildBagLogsList.clear();
    guildBagLogsEnded = false;
  }
  if (guildBagLogsEnded) return Toast("已查看所有日志");
  Net().SendGuildBagQueryLogReq(HouseJournalPage, operation_type);
}

void GuildWarehouseHub::SendGuildBagStoreItem(const ItemInfo& info) { Net().SendGuildBagStoreItemReq(info); }
void GuildWarehouseHub::SendGuildBagFetchItem(const ItemInfo& info, int32_t user_id) {
  Net().SendGuildBagFetchItemReq(info, user_id);
}
void GuildRequestsHub::SendGuildKickMemberReq(const std::vector<int32_t>& ids) { Net().SendGuildKickMemberReq(ids); }
void GuildApplicationsHub::SendGuildQueryJoinListReq() { Net().SendGuildQueryJoinListReq(); }
void GuildApplicationsHub::SendGuildHandleJoinReq(int32_t id, int32_t agree) {
  Net().SendGuildHandleJoinReq(id, agree);
}
void GuildRequestsHub::SendGuildExitReq() { Net().SendGuildExitReq(); }
void GuildRequestsHub::SendGuildModifyInfoReq(const ValueMap& data) { Net().SendGuildModifyInfoReq(data); }
void GuildRequestsHub::SendGuildUpgradeReq() { Net().SendGuildUpgradeReq(); }

void GuildSearchHub::CheckGuildInfo(const GuildInfoData& info) {
  showGuildInfoData = info;
  Module().Raise(MsgType::CLIENT_GUILD_SEARCH_REFRESH);
}

void GuildBadgeHub::SetBadgeId(int32_t id) {
  if (std::exchange(badgeId, id) != id) Module().Raise(MsgType::CLIENT_GUILD_BADGE_REFRESH);
}

void lobby::OpenGuild() { ClanRequests().OpenGuild(); }

// What the hub makes this feature with.
std::unique_ptr<HubParts> MakeGuildParts(BaseModule& hub) { return std::make_unique<GuildFeature>(hub); }

GuildJobHub& ClanJob() { return GuildFeature::Loaded<GuildJobHub>(); }

}  // namespace coral
