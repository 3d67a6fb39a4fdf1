#include "hall/hub/sign_in_hub.h"

#include <algorithm>

#include "account/events/welfare_events.h"
#include "account/net_controller.h"
#include "framework/core/base_module.h"
#include "framework/ui/items/item_views.h"
#include "hall/hub/hub_popups.h"
#include "net/protocol/platform/welfare.h"
#include "net/reply_listener.h"

namespace coral {

using namespace kxproto;

void SignInHub::Reset() {
  signDays_ = -1;
  totalDays_ = todaySigned_ = 0;
}

void SignInHub::Listen(BaseModule& hub) {
  ListenToReply(hub, msg_type::NET_QUERY_SIGN, [this](const CLPFQuerySignAck& ack) {
    signDays_ = ack.signed_count;
    totalDays_ = ack.total_days;
    todaySigned_ = ack.today_signed;
    Module().Raise(msg_type::CLIENT_SIGN_QUERY_ACK);
  });
  ListenToSuccess(hub, msg_type::NET_ACT_SIGN, [this](const CLPFActSignAck& ack) {
    todaySigned_ = 1;
    ++signDays_;
    Module().Raise(msg_type::CLIENT_SIGNED_SHOW);
    ShowRewards(ToItemInfos(ack.items), true);
    Net().SendTaskQueryReq();
    Net().SendTaskAchieveQueryReq();
  });
}

void SignInHub::SendQuerySign() { Net().SendQuerySignReq(); }

void SignInHub::SendActSign() { Net().SendActSignReq(); }

}  // namespace coral
