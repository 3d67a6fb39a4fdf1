/*
 * Keeps the list of daily packages already bought and opens the payment for another. Each query
 * reply replaces the whole list before the refresh event is raised. A successful purchase edits
 * nothing here: it sends the query again and lets the reply bring the new list.
 */
#include "hall/hub/daily_charge_hub.h"

#include "account/events/shop_events.h"
#include "account/events/welfare_events.h"
#include "account/net_controller.h"
#include "base/log.h"
#include "content/tables/shop_tables.h"
#include "framework/core/base_module.h"
#include "hall/hub/hub_popups.h"
#include "hall/hub/notice_kinds.h"
#include "hall/hub/welfare_bought.h"
#include "hall/hub/welfare_terms.h"
#include "net/protocol/platform/shop.h"
#include "net/reply_listener.h"

namespace coral {

using namespace kxproto;

void DailyChargeHub::Listen(BaseModule& hub) {
  ListenToReply(hub, msg_type::NET_RECHARGEDAILY_QUERY_ACK, [this](const CLPFRechargeDailyQueryAck& ack) {
    daily_recharge_finished_ = ack.finished_id_array;
    Module().Raise(msg_type::CLIENT_DAILYCHARGE_REFRESH);
  });
}

void DailyChargeHub::SendDailyChargeQuery() { Net().SendRechargeDailyQueryReq(); }

void DailyChargeHub::SendDailyChargeBuyReq(int32_t shop_id) {
  const auto& rows = TRechargeDailyHelper::Rows();
  // Shop ids count from 1 and double as row positions: id 3 reads rows[2]. With five rows, 0 and 6
  // are logged and dropped before any payment opens.
  if (shop_id < 1 || shop_id > std::ssize(rows)) return log::Error("每日礼包 {0} 不存在", shop_id);
  OpenPay(YuanOfFen(rows[shop_id - 1]->RMB), "每日礼包", shop_id, Purchase::DailyCharge);
}

void DailyChargeHub::DailyChargeBuySuccess() { SendDailyChargeQuery(); }

}  // namespace coral
