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

using namespace KXPROTO;

void SignInHub::Reset() {
  signDays = -1;
  totalDays = todaySigned = 0;
}

void SignInHub::Listen(BaseModule& hub) {
  ListenToReply(hub, MsgType::NET_QUERY_SIGN, [this](const CLPFQuerySignAck& ack) {
    signDays = ack.signed_count;
    totalDays = ack.total_days;
    todaySigned = ack.today_signed;
    Module().Raise(MsgType::CLIENT_SIGN_QUERY_ACK);
  });
  ListenToSuccess(hub, MsgType::NET_ACT_SIGN, [this](const CLPFActSignAck& ack) {
    todaySigned = 1;
    ++signDays;
    Module().Raise(MsgType::CLIENT_SIGNED_SHOW);
    ShowRewards(ToItemInfos(ack.items), true);
    Net().SendTaskQueryReq();
    Net().SendTaskAchieveQueryReq();
  });
}

void SignInHub::SendQuerySign() { Net().SendQuerySignReq(); }

void SignInHub::SendActSign() { Net().SendActSignReq(); }

}  // namespace coral
