/*
 * Keeps the guilds recommended to the player and the one guild being looked at, and raises an
 * event whenever either changes. The Send methods only hand a request to the network facade; its
 * answer arrives later in a listener set up by `Listen`. Each listener changes the kept state
 * before it raises the event, so that a screen handling the event reads the new state. A search
 * result and a guild passed in by a caller take the same path, through `CheckGuildInfo`.
 */
#include "hall/hub/guild_search_hub.h"

#include "account/events/guild_events.h"
#include "account/game_player.h"
#include "account/net_controller.h"
#include "framework/core/base_module.h"
#include "framework/core/ui_types/guild_list_ui.h"
#include "framework/ui/game_controller.h"
#include "framework/ui/ui_manager.h"
#include "net/protocol/platform/guild.h"
#include "net/reply_listener.h"

namespace coral {

using namespace kxproto;

// Filled by position, so this order must follow the field order of `GuildInfoData`: two
// neighbouring int32_t values swapped here would still compile.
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

namespace {

constexpr int32_t kSearchOpenScreen = 1;

}  // namespace

void GuildSearchHub::Reset() {
  guild_info_list_.clear();
  show_guild_info_data_.reset();
}

void GuildSearchHub::Listen(BaseModule& hub) {
  ListenToReply(hub, msg_type::NET_GUILD_RECOMMENDLIST_ACK,
                [this](const CLPFGuildQueryRecommendListAck& ack, const GuildRecommendAsked& echo) {
                  guild_info_list_.clear();
                  for (size_t i = 0; i < ack.array.size(); ++i) {
                    // The flags run parallel to the guilds, and a guild past the end of a shorter
                    // flag list counts as not applied for: with 3 guilds and 2 flags, the third
                    // gets 0.
                    const int32_t flag = i < ack.join_flags_array.size() ? ack.join_flags_array[i] : 0;
                    guild_info_list_.push_back(GuildInfoData::CreatGuild(ack.array[i], flag));
                  }
                  // The echo carries the type that the request was sent with: 1 opens the screen,
                  // another value only refreshes.
                  if (echo.OperationType == kSearchOpenScreen) return UI().OpenUI(enum_ui_type::GuildListUI);
                  Module().Raise(msg_type::CLIENT_GUILD_LIST_REFRESH);
                });
  ListenToSuccess(hub, msg_type::NET_GUILD_JOIN_ACK, [this](const CLPFGuildJoinAck&, const GuildJoinAsked& echo) {
    // Only an application that the server took is marked.
    const int32_t id = echo.GuildId;
    for (auto& guild : guild_info_list_) {
      if (guild.id == id) guild.join_flag = 1;
    }
    Module().Raise(msg_type::CLIENT_GUILD_LIST_REFRESH);
    Toast("申请成功");
  });
  ListenToSuccess(hub, msg_type::NET_GUILD_QUICKJOIN_ACK, [](const CLPFGuildQuickJoinAck& ack) {
    Player().SetGuildId(ack.info.id);
    Toast("快速加入成功");
  });
  ListenToSuccess(hub, msg_type::NET_GUILD_SEARCH_ACK, [this](const CLPFGuildSearchAck& ack) {
    CheckGuildInfo(GuildInfoData::CreatGuild(ack.info, ack.join_flag));
  });
}

void GuildSearchHub::SendGuildRecommendList(int32_t operation_type) {
  Net().SendGuildQueryRecommendListReq(operation_type);
}

void GuildSearchHub::SendJoinGuild(int32_t id) { Net().SendGuildJoinReq(id); }

void GuildSearchHub::SendGuildQuickJoin() { Net().SendGuildQuickJoinReq(); }

void GuildSearchHub::SendGuildSearch(int32_t guild_id) { Net().SendGuildSearchReq(guild_id); }

void GuildSearchHub::CheckGuildInfo(const GuildInfoData& info) {
  show_guild_info_data_ = info;
  Module().Raise(msg_type::CLIENT_GUILD_SEARCH_REFRESH);
}

}  // namespace coral
