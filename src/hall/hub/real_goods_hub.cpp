/*
 * Forwards real-goods requests to the net controller and raises their replies again on the hub as
 * client events, with the reply's content passed along. The address and log replies need only
 * carry content; an order reply must also pass the refusal check, and then the purchase is counted
 * in the shop hub.
 */
#include "hall/hub/real_goods_hub.h"

#include <algorithm>

#include "account/events/shop_events.h"
#include "account/net_controller.h"
#include "framework/core/base_module.h"
#include "hall/hub/shop_hub.h"
#include "net/protocol/platform/real_goods.h"
#include "net/reply_listener.h"

namespace coral {

using namespace kxproto;

void RealGoodsHub::Listen(BaseModule& hub) {
  hub.Listen(msg_type::NET_REALGOODS_ADD_QUERY_ACK, [&hub](const Message& event) {
    if (!event.content.IsNull()) hub.Raise(msg_type::CLIENT_REALGOODS_ADD_QUERY_ACK, event.content);
  });
  hub.Listen(msg_type::NET_REALGOODS_CREATEORDER_ACK, [&hub](const Message& event) {
    // The null test has to stay on the left: it keeps As from being reached without content.
    if (event.content.IsNull() || ToastIfRefused(event.content.As<CLPFRealGoodsCreateOrderAck>())) return;
    hub.Raise(msg_type::CLIENT_REALGOODS_CREATEORDER_ACK, event.content);
    // The goods id is read from the request echoed with the reply, not from the acknowledgement.
    // The shop hub counts it, or queries the counts again when it holds no entry for it.
    Shops().SetRealgoodsBuyCountData(EventOf<RealGoodsOrderAsked>(event).GoodsId);
  });
  hub.Listen(msg_type::NET_REALGOODS_LOG_QUERY_ACK, [&hub](const Message& event) {
    if (!event.content.IsNull()) hub.Raise(msg_type::CLIENT_REALGOODS_LOG_QUERY_ACK, event.content);
  });
}

void RealGoodsHub::SendRealGoodsQueryAddressReq() { Net().SendRealGoodsQueryAddressReq(); }

void RealGoodsHub::SendRealGoodsCreateOrderReq(int32_t goods_id, const std::string& name, const std::string& phone,
                                               const std::string& address) {
  Net().SendRealGoodsCreateOrderReq(goods_id, name, phone, address);
}

void RealGoodsHub::SendRealGoodsQueryExchangeLogReq() { Net().SendRealGoodsQueryExchangeLogReq(); }

}  // namespace coral
