/*
 * Keeps the lucky number's state between replies and tells the screens when to redraw. The query
 * reply builds the whole state, and the draw, box and final reward replies then change it in
 * place. Until a query was answered the state is absent, so those replies change nothing in it but
 * still raise the refresh event. The send methods only pass the request on; the state changes when
 * the reply arrives.
 */
#include "hall/hub/lucky_number_hub.h"

#include <algorithm>

#include "account/events/task_events.h"
#include "account/net_controller.h"
#include "base/log.h"
#include "framework/core/base_module.h"
#include "framework/ui/items/item_views.h"
#include "hall/hub/hub_popups.h"
#include "hall/hub/lucky_number_draws.h"
#include "hall/hub/red_dots.h"
#include "net/protocol/platform/welfare.h"
#include "net/reply_listener.h"

namespace coral {

using namespace kxproto;

void LuckyNumberHub::Listen(BaseModule& hub) {
  ListenToReply(hub, msg_type::NET_SHAKENUMBER_QUERY_ACK,
                [this](const CLPFShakeNumberQueryInfoAck& ack) { OnShakeNumberQuery(ack); });
  ListenToSuccess(hub, msg_type::NET_SHAKENUMBER_ACT_ACK, [this](const CLPFShakeNumberActAck& ack) {
    // The absence check comes first, since DrawDigit needs a state to write to. A full number
    // makes DrawDigit return false, and the digit is then logged and dropped.
    if (!shake_number_info_ || !DrawDigit(*shake_number_info_, ack.number)) {
      log::Warn("幸运数字已满或还没有状态，抽到的 {0} 不记", ack.number);
    }
    Module().Raise(msg_type::CLIENT_SHAKENUMBER_REFRESH, "CLPFShakeNumberActAck");
  });
  ListenToSuccess(hub, msg_type::NET_SHAKENUMBER_FETCHREWARD_ACK, [this](const CLPFShakeNumberFetchRewardAck& ack) {
    ShowGold(ack.currency_delta);
    if (shake_number_info_) shake_number_info_->fetched_flag = ShakeNumberInfo::kFinalFetched;
    Module().Raise(msg_type::CLIENT_SHAKENUMBER_REFRESH, "CLPFShakeNumberFetchRewardAck");
  });
  ListenToSuccess(hub, msg_type::NET_SHAKENUMBER_FETCHBOX_ACK,
                  [this](const CLPFShakeNumberFetchBoxRewardAck& ack, const ShakeBoxAsked& echo) {
                    // The reward is shown whether or not the state can record the box. The day is
                    // taken from the echo of the request, counted from 0, so 6 is the last one
                    // accepted.
                    ShowRewards(ToItemInfos(ack.items));
                    if (!shake_number_info_ || !OpenBox(*shake_number_info_, echo.day)) {
                      log::Warn("幸运数字的第 {0} 个宝箱不存在", echo.day);
                    }
                    Module().Raise(msg_type::CLIENT_SHAKENUMBER_REFRESH, "CLPFShakeNumberFetchBoxRewardAck");
                  });
}

void LuckyNumberHub::OnShakeNumberQuery(const CLPFShakeNumberQueryInfoAck& ack) {
  shake_number_info_ = UnpackLuckyNumber(ack.shake_number_len, ack.shake_number_array, ack.shake_number_act_flag,
                                         ack.shake_number_fetched);
  Module().Raise(msg_type::CLIENT_SHAKENUMBER_QUERY_ACK);
}

void LuckyNumberHub::SendShakeNumberQueryInfoReq() { Net().SendShakeNumberQueryInfoReq(); }

void LuckyNumberHub::SendShakeNumberActReq() { Net().SendShakeNumberActReq(); }

void LuckyNumberHub::SendShakeNumberFetchRewardReq() { Net().SendShakeNumberFetchRewardReq(); }

void LuckyNumberHub::SendShakeNumberFetchBoxRewardReq(int32_t day) { Net().SendShakeNumberFetchBoxRewardReq(day); }

// Before the first query reply this and the red dot check both answer false.
bool LuckyNumberHub::CheckShakeNumberInfo() const {
  return shake_number_info_ && LuckyNumberUnfinished(*shake_number_info_);
}

bool LuckyNumberHub::CheckShakeNumberRedDot() const {
  return shake_number_info_ && LuckyNumberDot(*shake_number_info_);
}

}  // namespace coral
