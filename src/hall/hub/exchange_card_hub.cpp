/*
 * Sends the exchange card requests and keeps the card count that their replies bring. The count is
 * not worked out locally: using or giving cards leaves it alone until the reply arrives with the
 * new number. It is stored before the event is raised, so a listener that reads it on the event
 * gets the fresh value.
 */
#include "hall/hub/exchange_card_hub.h"

#include <algorithm>

#include "account/events/shop_events.h"
#include "account/net_controller.h"
#include "framework/core/base_module.h"
#include "net/protocol/platform/exchange_cards.h"
#include "net/reply_listener.h"

namespace coral {

using namespace kxproto;

void ExchangeCardHub::Listen(BaseModule& hub) {
  ListenToReply(hub, msg_type::NET_EXCARD_QUERY_ACK, [this, &hub](const CLPFCdkeyNumAck& ack) {
    card_num_ = ack.cdkey_Num;
    hub.Raise(msg_type::CLIENT_EXCARD_QUERY_ACK);
  });
  ListenToSuccess(hub, msg_type::NET_EXCARD_USE_ACK, [this, &hub](const CLPFCdkeyUseReqAck& ack) {
    card_num_ = ack.cdkey_Num;
    ToastDone();
    hub.Raise(msg_type::CLIENT_EXCARD_USE_ACK);
  });
  ListenToSuccess(hub, msg_type::NET_EXCARD_SEND_ACK, [this, &hub](const CLPFCdkeySendAck& ack) {
    card_num_ = ack.cdkey_Num;
    ToastDone();
    hub.Raise(msg_type::CLIENT_EXCARD_SEND_ACK);
  });
}

void ExchangeCardHub::SendCdkeyNumQueryReq() { Net().SendCdkeyNumQueryReq(); }

void ExchangeCardHub::SendCdkeyUseReq(int64_t num) { Net().SendCdkeyUseReq(num); }

void ExchangeCardHub::SendCdkeySendReq(int64_t num, int32_t user_id) { Net().SendCdkeySendReq(num, user_id); }

}  // namespace coral
