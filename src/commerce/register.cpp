/*
 * Registers the commerce screens as components in one call.
 */
#include "commerce/register.h"

#include "commerce/agency_ui.h"
#include "commerce/daily_charge_ui.h"
#include "commerce/exchange_fill_order_ui.h"
#include "commerce/exchange_prop_details_ui.h"
#include "commerce/exchange_record_ui.h"
#include "commerce/first_charge_ui.h"
#include "commerce/give_gifts_ui.h"
#include "commerce/month_card_ui.h"
#include "commerce/pay_agent_ui.h"
#include "commerce/pay_qr_code_ui.h"
#include "commerce/pay_ui.h"
#include "commerce/recharge_ui.h"
#include "commerce/sail_gift_ui.h"
#include "commerce/use_exchange_card_ui.h"
#include "commerce/vault_register_ui.h"
#include "commerce/vault_ui.h"
#include "engine/component.h"

namespace coral {

// A new screen needs its header above and its type in this list. OnClickGameRecord has no header
// of its own name, so one of the others brings it in. RechargeItem and SailGiftItem, the cell
// types given to FillList, are not listed here.
void RegisterCommerce() {
  RegisterComponents<AgencyUI, DailyChargeUI, ExchangeFillOrderUI, ExchangePropDetailsUI, ExchangeRecordUI,
                     FirstChargeUI, GiveGiftsUI, MonthCardUI, PayAgentUI, PayQRCodeUI, PayUI, RechargeUI, SailGiftUI,
                     UseExchangeCardUI, OnClickGameRecord, VaultRegisterUI, VaultUI>();
}

}  // namespace coral
