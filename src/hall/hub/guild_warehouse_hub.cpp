/*
 * Keeps a copy of the guild warehouse's items, replaced as a whole by each successful query.
 * Storing and fetching never edit that copy; once one succeeds, its listener sends a new query,
 * and the query's reply brings the list up to date and raises the refresh event.
 */
#include "hall/hub/guild_warehouse_hub.h"

#include "account/events/guild_events.h"
#include "account/net_controller.h"
#include "framework/core/base_module.h"
#include "framework/core/ui_types/guild_warehouse_ui.h"
#include "framework/ui/game_controller.h"
#include "framework/ui/items/item_views.h"
#include "framework/ui/ui_manager.h"
#include "net/protocol/platform/guild_benefits.h"
#include "net/reply_listener.h"

namespace coral {

using namespace kxproto;

namespace {

constexpr int32_t kWarehouseOpenScreen = 1;

constexpr int8_t kNoGuild = 1;

}  // namespace

void GuildWarehouseHub::Listen(BaseModule& hub) {
  ListenToReply(hub, msg_type::NET_CUILD_BAGQUERY_ACK,
                [this](const CLPFGuildBagQueryInfoAck& ack, const GuildBagAsked& echo) {
                  // Both error paths leave before the assignment, so the list from the last good
                  // query stays; only the missing guild is told to the player.
                  if (ack.errcode == kNoGuild) return Toast("你没有公会");
                  if (ack.errcode != 0) return;
                  guild_bag_item_info_list_ = ToItemInfos(ack.item_array);
                  if (echo.OperationType == kWarehouseOpenScreen) return UI().OpenUI(enum_ui_type::GuildWarehouseUI);
                  Module().Raise(msg_type::CLIENT_GUILD_BAGITEM_REFRESH);
                });
  ListenToSuccess(hub, msg_type::NET_GUILD_BAGSTORE_ACK, [this](const CLPFGuildBagStoreItemAck&) {
    ToastDone();
    // Any type but `kWarehouseOpenScreen` will do here: 2 ends in the refresh event and does not
    // open the screen again.
    SendGuildBagQuery(2);
  });
  ListenToSuccess(hub, msg_type::NET_GUILD_BAGFETCH_ACK, [this](const CLPFGuildBagFetchItemAck&) {
    ToastDone();
    SendGuildBagQuery(2);
  });
}

void GuildWarehouseHub::SendGuildBagQuery(int32_t operation_type) { Net().SendGuildBagQueryInfoReq(operation_type); }

void GuildWarehouseHub::SendGuildBagStoreItem(const ItemInfo& info) { Net().SendGuildBagStoreItemReq(info); }

void GuildWarehouseHub::SendGuildBagFetchItem(const ItemInfo& info, int32_t user_id) {
  Net().SendGuildBagFetchItemReq(info, user_id);
}

}  // namespace coral
