/*
 * Reads the guild warehouse log page by page and gathers the lines the player may see. The page
 * number moves on when a reply arrives, not when a request is sent: opening asks for page 0, its
 * reply makes the number 1, and the next request asks for page 1.
 */
#include "hall/hub/guild_journal_hub.h"

#include "account/events/guild_events.h"
#include "account/game_player.h"
#include "account/net_controller.h"
#include "framework/core/base_module.h"
#include "framework/core/ui_types/guild_warehouse_journal_ui.h"
#include "framework/ui/game_controller.h"
#include "framework/ui/ui_manager.h"
#include "hall/hub/guild_job_hub.h"
#include "hall/hub/list_pages.h"
#include "net/protocol/platform/guild_benefits.h"
#include "net/reply_listener.h"

namespace coral {

using namespace kxproto;

namespace {

constexpr int32_t kOpenScreen = 1;

}  // namespace

GuildJournalHub::GuildJournalHub() = default;

GuildJournalHub::~GuildJournalHub() = default;

void GuildJournalHub::Reset() {
  house_journal_page = 0;
  guild_bag_logs_list_.clear();
  guild_bag_logs_ended_ = false;
}

void GuildJournalHub::Listen(BaseModule& hub) {
  ListenToSuccess(
      hub, msg_type::NET_GUILD_BAGQUERYLOG_ACK,
      [this](const CLPFGuildBagQueryLogAck& ack, const GuildBagLogAsked& echo) { OnGuildBagQueryLog(ack, echo); });
}

void GuildJournalHub::OnGuildBagQueryLog(const CLPFGuildBagQueryLogAck& ack, const GuildBagLogAsked& echo) {
  // The page counts once the server has answered it.
  ++house_journal_page;
  // Judged by the number of lines received, before the filter below: a full page may add no line
  // for an ordinary member and still have pages after it.
  guild_bag_logs_ended_ = IsLastJournalPage(ack.log_array.size());
  const int32_t me = Player().user_id;
  for (const auto& line : ack.log_array) {
    if (JournalShows(GuildJobs().my_job, line.user_id, me)) guild_bag_logs_list_.push_back(line);
  }
  // The operation type comes back with the reply, so only the request that opened the journal
  // opens its screen; later pages raise the refresh event.
  if (echo.OperationType == kOpenScreen) return UI().OpenUI(enum_ui_type::GuildWarehouseJournalUI);
  Module().Raise(msg_type::CLIENT_GUILD_BAGLOG_REFRESH);
}

void GuildJournalHub::SendGuildBagQueryLog(int32_t operation_type) {
  // Opening starts afresh. Without clearing the list, reading page 0 again would append its lines
  // a second time, and a set end flag would stop the request below.
  if (operation_type == kOpenScreen) {
    house_journal_page = 0;
    guild_bag_logs_list_.clear();
    guild_bag_logs_ended_ = false;
  }
  if (guild_bag_logs_ended_) return Toast("已查看所有日志");
  Net().SendGuildBagQueryLogReq(house_journal_page, operation_type);
}

}  // namespace coral
