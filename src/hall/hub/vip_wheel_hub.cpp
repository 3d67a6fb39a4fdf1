/*
 * Keeps the VIP wheel's used and allowed turns as the server last reported them, and tells the
 * screens when an answer arrives. An accepted turn is not counted here: its answer is passed on
 * and the counts are asked for again.
 */
#include "hall/hub/vip_wheel_hub.h"

#include <algorithm>

#include "account/events/welfare_events.h"
#include "account/net_controller.h"
#include "framework/core/base_module.h"
#include "net/protocol/platform/welfare.h"
#include "net/reply_listener.h"

namespace coral {

using namespace kxproto;

void VipWheelHub::Listen(BaseModule& hub) {
  ListenToReply(hub, msg_type::NET_VIPLOTTERY_QUERY, [this](const CLPFQueryVipWheelAck& ack) {
    lottery_used_ = ack.used_count;
    lottery_total_ = ack.total_count;
    Module().Raise(msg_type::CLIENT_PLAYER_VIPLOTTERY_QUERY);
  });
  hub.Listen(msg_type::NET_VIPLOTTERY_ACT, [this](const Message& event) {
    if (event.content.IsNull()) return;
    const auto& ack = event.content.As<CLPFActVipWheelAck>();
    // Raised before the new query goes out, so a listener still reads the old counts here.
    Module().Raise(msg_type::CLIENT_PLAYER_VIPLOTTERY_ACK, event.content);
    if (!ToastIfRefused(ack)) ReqQueryVipLottery();
  });
}

void VipWheelHub::ReqQueryVipLottery() { Net().SendQueryVipWheelReq(); }

void VipWheelHub::ReqActVIPLottery() { Net().SendActVipWheelReq(); }

}  // namespace coral
