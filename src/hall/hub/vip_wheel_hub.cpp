#include "hall/hub/vip_wheel_hub.h"

#include <algorithm>

#include "account/events/welfare_events.h"
#include "account/net_controller.h"
#include "framework/core/base_module.h"
#include "net/protocol/platform/welfare.h"
#include "net/reply_listener.h"

namespace coral {

using namespace KXPROTO;

void VipWheelHub::Listen(BaseModule& hub) {
  ListenToReply(hub, MsgType::NET_VIPLOTTERY_QUERY, [this](const CLPFQueryVipWheelAck& ack) {
    lotteryUsed = ack.used_count;
    lotteryTotal = ack.total_count;
    Module().Raise(MsgType::CLIENT_PLAYER_VIPLOTTERY_QUERY);
  });
  hub.Listen(MsgType::NET_VIPLOTTERY_ACT, [this](const Message& event) {
    if (event.Content.IsNull()) return;
    const auto& ack = event.Content.As<CLPFActVipWheelAck>();
    Module().Raise(MsgType::CLIENT_PLAYER_VIPLOTTERY_ACK, event.Content);
    if (!ToastIfRefused(ack)) ReqQueryVipLottery();
  });
}

void VipWheelHub::ReqQueryVipLottery() { Net().SendQueryVipWheelReq(); }

void VipWheelHub::ReqActVIPLottery() { Net().SendActVipWheelReq(); }

}  // namespace coral
