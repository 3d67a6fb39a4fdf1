#include "hall/hub/first_charge_hub.h"

#include "account/events/shop_events.h"
#include "account/events/welfare_events.h"
#include "account/game_player.h"
#include "content/tables/global_tables.h"
#include "framework/core/base_module.h"
#include "framework/core/ui_types/pay_ui.h"
#include "framework/ui/ui_manager.h"
#include "hall/hub/global_row.h"
#include "hall/hub/hub_popups.h"
#include "hall/hub/notice_kinds.h"
#include "hall/hub/welfare_bought.h"
#include "hall/hub/welfare_terms.h"

namespace coral {

using namespace KXPROTO;

namespace {

void OpenPay(Value price, std::string_view name, int32_t shop_id, Purchase purchase) {
  UI().OpenUI(EnumUIType::PayUI, {ValueMap{{"Price", std::move(price)},
                                           {"Name", std::string(name)},
                                           {"ShopId", shop_id},
                                           {"ContentType", ContentTypeOf(purchase)}}});
}

}  // namespace

void FirstChargeHub::SendFirstChargeBuyReq() {
  OpenPay(YuanOfFen(HallGlobal().FirstRechargePackagePrice), "首充礼包", 0, Purchase::FirstCharge);
}

void FirstChargeHub::FirstChargeBuySuccess() {
  Player().FinishFirstRecharge = 1;
  Module().Raise(MsgType::CLIENT_FIRSTCHARGE_REFRESH);
}

}  // namespace coral
