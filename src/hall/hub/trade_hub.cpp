/*
 * Sends magic trades in and out and, on success, keeps the player's magic item, sub id and factor
 * in step with them. Those values come from the request's echo. The results go out through Bus(),
 * not as events raised on the hub, and after the player's fields are written.
 */
#include "hall/hub/trade_hub.h"

#include <algorithm>

#include "account/events/shop_events.h"
#include "account/game_player.h"
#include "account/net_controller.h"
#include "framework/core/base_module.h"
#include "framework/ui/game_controller.h"
#include "net/protocol/platform/trades.h"
#include "net/reply_listener.h"

namespace coral {

using namespace kxproto;

void TradeHub::Listen(BaseModule& hub) {
  ListenToSuccess(hub, msg_type::NET_MAGIC_TRADE_IN_ACK, [](const CLPFMagicTradeInAck&, const MagicTradeInAsked& echo) {
    GamePlayer& player = Player();
    player.magic_item_id = echo.ItemId;
    player.magic_item_sub_id = echo.ItemSubId;
    player.magic_factor = echo.Factor;
    Bus().SendMessage(msg_type::CLIENT_MAGIC_TRADE_IN_ACK);
  });
  ListenToSuccess(hub, msg_type::NET_MAGIC_TRADE_OUT_ACK,
                  [](const CLPFMagicTradeOutAck& ack, const MagicTradeOutAsked& echo) {
                    // The fields are cleared only when nothing is left. With 70 remaining after a
                    // trade-out of 30 they stay as they are, and the message carries 30, the count
                    // that was asked for.
                    if (ack.latest_magic_value == 0) {
                      GamePlayer& player = Player();
                      player.magic_item_id = player.magic_item_sub_id = 0;
                      player.magic_factor = 0;
                    }
                    Bus().SendMessage(msg_type::CLIENT_MAGIC_TRADE_OUT_ACK, {}, echo.Count);
                  });
}

void TradeHub::SendMagicTradeInReq(int32_t item_id, int32_t item_sub_id, int64_t item_count, int64_t factor) {
  Net().SendMagicTradeInReq(item_id, item_sub_id, item_count, factor);
}

void TradeHub::SendMagicTradeOutReq(int64_t item_count) { Net().SendMagicTradeOutReq(item_count); }

}  // namespace coral
