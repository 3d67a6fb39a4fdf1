/*
 * Holds the golden pig's state, which is empty until the first query is answered, and passes the
 * server's answers on as CLIENT_ events. A query's reply replaces the state, while fetching the
 * hammer and searching change single fields of it. Each handler updates the state before it raises
 * its event, so listeners read the new values.
 */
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

using namespace kxproto;

namespace {

// The search's error code that raises no toast; the event still carries it to the listeners.
constexpr int8_t kPigFoundNothing = 2;

}  // namespace

void WelfarePigHub::Listen(BaseModule& hub) {
  ListenToReply(hub, msg_type::NET_WELFAREPIG_QUERY_ACK, [this](const CLPFWelfarePigQueryInfoAck& ack) {
    // The whole state is replaced, so the count of searches starts again from 0 with each query.
    welfare_pig_info_ = WelfarePigInfo{.welfare = ack.welfare,
                                       .expire_time = ack.expire_time,
                                       .is_fetched = ack.is_fetched,
                                       .is_broken = ack.is_broken,
                                       .broken_count = 0};
    Module().Raise(msg_type::CLIENT_WELFAREPIG_QUERY_ACK);
  });
  ListenToSuccess(hub, msg_type::NET_WELFAREPIG_FETCHMATERIAL_ACK, [this](const CLPFWelfarePigFetchMaterialAck& ack) {
    ShowRewards({ToItemInfo(ack.item)});
    // Fetching can be answered before any query has been; there is then no state to mark, and the
    // next query's reply brings it.
    if (welfare_pig_info_) {
      welfare_pig_info_->is_fetched = 1;
    } else {
      log::Warn("领取锤子时还没有金猪的状态");
    }
    Module().Raise(msg_type::CLIENT_WELFAREPIG_FETCHMATERIAL_ACK);
  });
  hub.Listen(msg_type::NET_WELFAREPIG_BROKEN_ACK, [this](const Message& event) {
    if (event.content.IsNull()) return;
    const auto& ack = event.content.As<CLPFWelfarePigBrokenAck>();
    if (ack.errcode == 0) ShowGold(ack.currency_delta);
    // Passed on whether or not the server agreed, with the content, so the listener must look at
    // errcode itself.
    Module().Raise(msg_type::CLIENT_WELFAREPIG_BROKEN_ACK, event.content);
  });
  hub.Listen(msg_type::NET_WELFAREPIG_SEARCH_ACK, [this](const Message& event) {
    if (event.content.IsNull()) return;
    const auto& ack = event.content.As<CLPFWelfarePigSearchAck>();
    if (ack.errcode == 0 && welfare_pig_info_) {
      // The search's answer replaces the pig's amount; it is not added to it.
      welfare_pig_info_->welfare = ack.currency_delta;
      ++welfare_pig_info_->broken_count;
    } else if (ack.errcode == 0) {
      log::Warn("寻找金猪时还没有金猪的状态");
    } else if (ack.errcode != kPigFoundNothing) {
      ToastIfRefused(ack);
    }
    Module().Raise(msg_type::CLIENT_WELFAREPIG_SEARCH_ACK, event.content);
  });
}

void WelfarePigHub::SendWelfarePigQueryReq() { Net().SendWelfarePigQueryReq(); }

void WelfarePigHub::SendWelfarePigFetchMaterialReq() { Net().SendWelfarePigFetchMaterialReq(); }

void WelfarePigHub::SendWelfarePigBrokenReq() { Net().SendWelfarePigBrokenReq(); }

void WelfarePigHub::SendWelfarePigSearchReq() { Net().SendWelfarePigSearchReq(); }

double WelfarePigHub::GetWelfarePigLeftTime() const {
  // Without a state the pig counts as having no time left.
  if (!welfare_pig_info_) return 0;
  return PigMsLeft(welfare_pig_info_->expire_time, time_helper::GetServerTimestamp());
}

}  // namespace coral
