/*
 * Sends three kinds of claim and shows what the server grants for them. The send methods only
 * forward to the network; the rewards are taken from the replies handled in Listen, and the class
 * stores none of them. The first package opens a screen of its own, while the other two use the
 * shared reward display and then raise an event, one through the hub and one on the bus.
 */
#include "hall/hub/claim_hub.h"

#include <algorithm>

#include "account/events/shop_events.h"
#include "account/events/task_events.h"
#include "account/game_player.h"
#include "account/net_controller.h"
#include "framework/core/base_module.h"
#include "framework/core/ui_types/sail_gift_ui.h"
#include "framework/ui/items/item_views.h"
#include "framework/ui/ui_manager.h"
#include "hall/hub/hub_popups.h"
#include "net/protocol/platform/exchange_cards.h"
#include "net/protocol/platform/trades.h"
#include "net/protocol/platform/welfare.h"
#include "net/reply_listener.h"

namespace coral {

using namespace kxproto;

void ClaimHub::Listen(BaseModule& hub) {
  ListenToReply(hub, msg_type::NET_FIRST_PACKAGE_FETCH_ACK, [](const CLPFFirstPackageFetchAck& ack) {
    Player().fetched_first_package = 1;
    // An error or an empty list opens no screen, so the gift screen always has at least one item.
    if (ack.errcode != 0 || ack.items.empty()) return;
    ValueList items;
    for (const auto& item : ack.items) items.push_back(Value::Of(ToItemInfo(item)));
    UI().OpenUI(enum_ui_type::SailGiftUI, items);
  });
  // The hub is captured by reference and must outlive this listener.
  ListenToSuccess(hub, msg_type::NET_CDKEY_FETCH_REWARD_ACK, [&hub](const CLPFCdkeyFetchRewardAck& ack) {
    ShowRewards(ToItemInfos(ack.items));
    hub.Raise(msg_type::CLIENT_CDKEY_FETCH_REWARD_ACK);
  });
  ListenToSuccess(hub, msg_type::NET_WARHEAD_EXCHANGE_ACK, [](const CLPFWarheadExchangeAck& ack) {
    ShowRewards({ItemInfo{ack.item_id, ack.item_sub_id, ack.item_count}}, true);
    Bus().SendMessage(msg_type::CLIENT_WARHEAD_EXCHANGE_ACK);
  });
}

void ClaimHub::SendFirstPackageFetchReq() { Net().SendFirstPackageFetchReq(); }

void ClaimHub::SendCdkeyFetchRewardReq(const std::string& code) { Net().SendCdkeyFetchRewardReq(code); }

void ClaimHub::SendWarheadExchangeReq(int32_t item_id, int32_t item_sub_id, int64_t item_count, int32_t action) {
  Net().SendWarheadExchangeReq(item_id, item_sub_id, item_count, action);
}

}  // namespace coral
