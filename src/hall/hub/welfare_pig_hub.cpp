#include "hall/hub/welfare_pig_hub.h"

#include "account/events/welfare_events.h"
#include "account/net_controller.h"
#include "base/log.h"
#include "framework/core/base_module.h"
#include "framework/core/time_helper.h"
#include "framework/ui/items/item_views.h"
#include "hall/hub/hub_popups.h"
#include "hall/hub/welfare_terms.h"
#include "net/protocol/platform/investments.h"
#include "net/reply_listener.h"

namespace coral {

using namespace KXPROTO;

namespace {

constexpr int8_t kPigFoundNothing = 2;

}  // namespace

void WelfarePigHub::Listen(BaseModule& hub) {
  ListenToReply(hub, MsgType::NET_WELFAREPIG_QUERY_ACK, [this](const CLPFWelfarePigQueryInfoAck& ack) {
    welfarePigInfo = WelfarePigInfo{.Welfare = ack.welfare,
                                    .ExpireTime = ack.expire_time,
                                    .IsFetched = ack.is_fetched,
                                    .IsBroken = ack.is_broken,
                                    .BrokenCount = 0};
    Module().Raise(MsgType::CLIENT_WELFAREPIG_QUERY_ACK);
  });
  ListenToSuccess(hub, MsgType::NET_WELFAREPIG_FETCHMATERIAL_ACK, [this](const CLPFWelfarePigFetchMaterialAck& ack) {
    ShowRewards({ToItemInfo(ack.item)});
    if (welfarePigInfo) {
      welfarePigInfo->IsFetched = 1;
    } else {
      Log::Warn("领取锤子时还没有金猪的状态");
    }
    Module().Raise(MsgType::CLIENT_WELFAREPIG_FETCHMATERIAL_ACK);
  });
  hub.Listen(MsgType::NET_WELFAREPIG_BROKEN_ACK, [this](const Message& event) {
    if (event.Content.IsNull()) return;
    const auto& ack = event.Content.As<CLPFWelfarePigBrokenAck>();
    if (ack.errcode == 0) ShowGold(ack.currency_delta);
    Module().Raise(MsgType::CLIENT_WELFAREPIG_BROKEN_ACK, event.Content);
  });
  hub.Listen(MsgType::NET_WELFAREPIG_SEARCH_ACK, [this](const Message& event) {
    if (event.Content.IsNull()) return;
    const auto& ack = event.Content.As<CLPFWelfarePigSearchAck>();
    if (ack.errcode == 0 && welfarePigInfo) {
      welfarePigInfo->Welfare = ack.currency_delta;
      ++welfarePigInfo->BrokenCount;
    } else if (ack.errcode == 0) {
      Log::Warn("寻找金猪时还没有金猪的状态");
    } else if (ack.errcode != kPigFoundNothing) {
      ToastIfRefused(ack);
    }
    Module().Raise(MsgType::CLIENT_WELFAREPIG_SEARCH_ACK, event.Content);
  });
}

void WelfarePigHub::SendWelfarePigQueryReq() { Net().SendWelfarePigQueryReq(); }

void WelfarePigHub::SendWelfarePigFetchMaterialReq() { Net().SendWelfarePigFetchMaterialReq(); }

void WelfarePigHub::SendWelfarePigBrokenReq() { Net().SendWelfarePigBrokenReq(); }

void WelfarePigHub::SendWelfarePigSearchReq() { Net().SendWelfarePigSearchReq(); }

double WelfarePigHub::GetWelfarePigLeftTime() const {
  if (!welfarePigInfo) return 0;
  return PigMsLeft(welfarePigInfo->ExpireTime, TimeHelper::GetServerTimestamp());
}

}  // namespace coral
