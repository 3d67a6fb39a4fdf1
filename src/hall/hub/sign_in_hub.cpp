/*
 * Keeps the sign-in state that the getters hand out. A query reply overwrites all three fields,
 * while a successful sign-in changes two of them locally without a new query. Both set the fields
 * before raising their event, so that listeners read the new values.
 */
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
  sign_days_ = -1;
  total_days_ = today_signed_ = 0;
}

void SignInHub::Listen(BaseModule& hub) {
  ListenToReply(hub, msg_type::NET_QUERY_SIGN, [this](const CLPFQuerySignAck& ack) {
    sign_days_ = ack.signed_count;
    total_days_ = ack.total_days;
    today_signed_ = ack.today_signed;
    Module().Raise(msg_type::CLIENT_SIGN_QUERY_ACK);
  });
  ListenToSuccess(hub, msg_type::NET_ACT_SIGN, [this](const CLPFActSignAck& ack) {
    today_signed_ = 1;
    // With 3 days signed this gives 4; total_days_ stays as the last query gave it.
    ++sign_days_;
    Module().Raise(msg_type::CLIENT_SIGNED_SHOW);
    ShowRewards(ToItemInfos(ack.items), true);
    // Tasks and achievements are queried afresh, so their progress does not stay as it was before
    // the sign-in.
    Net().SendTaskQueryReq();
    Net().SendTaskAchieveQueryReq();
  });
}

void SignInHub::SendQuerySign() { Net().SendQuerySignReq(); }

void SignInHub::SendActSign() { Net().SendActSignReq(); }

}  // namespace coral
