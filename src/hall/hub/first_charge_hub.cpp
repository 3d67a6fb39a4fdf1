/*
 * Opens the payment for the first-recharge package and, once it is bought, marks the profile and
 * tells the screens.
 */
#include "hall/hub/first_charge_hub.h"

#include "account/events/shop_events.h"
#include "account/events/welfare_events.h"
#include "account/game_player.h"
#include "content/tables/global_tables.h"
#include "framework/core/base_module.h"
#include "hall/hub/global_row.h"
#include "hall/hub/hub_popups.h"
#include "hall/hub/notice_kinds.h"
#include "hall/hub/welfare_bought.h"
#include "hall/hub/welfare_terms.h"

namespace coral {

using namespace kxproto;

void FirstChargeHub::SendFirstChargeBuyReq() {
  OpenPay(YuanOfFen(HallGlobal().FirstRechargePackagePrice), "首充礼包", 0, Purchase::FirstCharge);
}

void FirstChargeHub::FirstChargeBuySuccess() {
  // The flag is set before the event and without a new query, so a screen that redraws on the
  // event already finds it at 1.
  Player().finish_first_recharge = 1;
  Module().Raise(msg_type::CLIENT_FIRSTCHARGE_REFRESH);
}

}  // namespace coral
