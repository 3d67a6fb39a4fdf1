/*
 * Keeps the month card's state in the shared player record, not in this class: fetching the reward
 * and buying a card both change that record and then raise CLIENT_MONTHCARD_REFRESH. The shop's
 * purchases also enter the welfare here, where OnWelfareBought hands each to the part it belongs
 * to.
 */
#include "hall/hub/welfare_hub.h"

#include "account/events/shop_events.h"
#include "account/game_player.h"
#include "account/net_controller.h"
#include "framework/core/base_module.h"
#include "framework/core/time_helper.h"
#include "framework/ui/items/item_views.h"
#include "hall/hub/daily_charge_hub.h"
#include "hall/hub/first_charge_hub.h"
#include "hall/hub/hub_popups.h"
#include "hall/hub/invest_cost_hub.h"
#include "hall/hub/invest_gun_hub.h"
#include "hall/hub/lobby_hub.h"
#include "hall/hub/notice_kinds.h"
#include "hall/hub/welfare_bought.h"
#include "hall/hub/welfare_terms.h"
#include "net/protocol/platform/welfare.h"
#include "net/reply_listener.h"

namespace coral {

using namespace kxproto;

namespace {

int64_t NowSeconds() { return time_helper::GetServerSeconds(); }

}  // namespace

void WelfareHub::Listen(BaseModule& hub) {
  ListenToSuccess(hub, msg_type::NET_MONTHCARD_FETCH_ACK, [this](const CLPFMonthCardFetchRewardAck& ack) {
    ShowRewards(ToItemInfos(ack.items));
    // Set before the refresh is raised, because listeners such as the lobby's red dot read this
    // flag again when it comes.
    Player().month_card_has_fetched = 1;
    Module().Raise(msg_type::CLIENT_MONTHCARD_REFRESH);
  });
}

int32_t WelfareHub::GetMonthCardRemainTime() const {
  // Worked out from the server's clock at each call, so the answer falls by itself as days pass
  // and nothing has to count it down.
  return MonthCardDaysLeft(Player().month_card_expire_time, NowSeconds());
}

void WelfareHub::MonthCardBuySuccess() {
  GamePlayer& player = Player();
  player.month_card_expire_time = MonthCardExpiryAfterPurchase(player.month_card_expire_time, NowSeconds());
  // A reward already fetched stays fetched when the card is renewed, so buying again does not hand
  // it out twice.
  if (player.month_card_has_fetched != 1) player.month_card_has_fetched = 0;
  Module().Raise(msg_type::CLIENT_MONTHCARD_REFRESH);
}

void WelfareHub::SendMonthCardFetchRewardReq() { Net().SendMonthCardFetchRewardReq(); }

void OnWelfareBought(Purchase purchase) {
  switch (purchase) {
    case Purchase::MonthCard:
      return Welfares().MonthCardBuySuccess();
    case Purchase::FirstCharge:
      return FirstCharges().FirstChargeBuySuccess();
    case Purchase::DailyCharge:
      return DailyCharges().DailyChargeBuySuccess();
    case Purchase::InvestGun:
      return InvestGuns().InvestGunBuySuccess();
    case Purchase::InvestCost:
      return InvestCosts().InvestCostBuySuccess();
    case Purchase::ShopItem:
      return;
  }
}

int32_t lobby::MonthCardDays() { return Welfares().GetMonthCardRemainTime(); }

}  // namespace coral
