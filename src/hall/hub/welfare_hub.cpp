// The month card, relief gold, the first and daily packages, the two investments and the golden pig.
#include "hall/hub/welfare_hub.h"

#include "account/events/shop_events.h"
#include "account/events/welfare_events.h"
#include "account/game_player.h"
#include "account/net_controller.h"
#include "base/log.h"
#include "base/saturating.h"
#include "content/tables/global_tables.h"
#include "content/tables/shop_tables.h"
#include "framework/core/base_module.h"
#include "framework/core/time_helper.h"
#include "framework/core/ui_types/pay_ui.h"
#include "framework/ui/items/item_views.h"
#include "framework/ui/ui_manager.h"
#include "hall/hub/daily_charge_hub.h"
#include "hall/hub/first_charge_hub.h"
#include "hall/hub/global_row.h"
#include "hall/hub/hub_parts.h"
#include "hall/hub/hub_popups.h"
#include "hall/hub/invest_cost_hub.h"
#include "hall/hub/invest_gun_hub.h"
#include "hall/hub/lobby_hub.h"
#include "hall/hub/notice_kinds.h"
#include "hall/hub/red_dots.h"
#include "hall/hub/relief_hub.h"
#include "hall/hub/welfare_bought.h"
#include "hall/hub/welfare_pig_hub.h"
#include "hall/hub/welfare_terms.h"
#include "net/protocol/platform/investments.h"
#include "net/protocol/platform/shop.h"
#include "net/protocol/platform/welfare.h"
#include "net/reply_listener.h"

namespace coral {

using namespace KXPROTO;

// The feature's parts, in the order in which they start to listen.
using WelfareFeature = FeatureHub<HubFeatureSlot::kWelfare, WelfareHub, ReliefHub, FirstChargeHub, DailyChargeHub,
                                  WelfarePigHub, InvestGunHub, InvestCostHub>;

namespace {

constexpr int8_t kPigFoundNothing = 2;

int64_t NowSeconds() { return TimeHelper::GetServerSeconds(); }

void OpenPay(Value price, std::string_view name, int32_t shop_id, Purchase purchase) {
  UI().OpenUI(EnumUIType::PayUI, {ValueMap{{"Price", std::move(price)},
                                           {"Name", std::string(name)},
                                           {"ShopId", shop_id},
                                           {"ContentType", ContentTypeOf(purchase)}}});
}

}  // namespace

WelfareHub& Welfares() { return WelfareFeature::Loaded<WelfareHub>(); }
const WelfareHub* FindWelfares() { return WelfareFeature::Find<WelfareHub>(); }

void WelfareHub::Listen(BaseModule& hub) {
  ListenToSuccess(hub, MsgType::NET_MONTHCARD_FETCH_ACK, [this](const CLPFMonthCardFetchRewardAck& ack) {
    ShowRewards(ToItemInfos(ack.items));
    Player().MonthCardHasFetched = 1;
    Module().Raise(MsgType::CLIENT_MONTHCARD_REFRESH);
  });
}

ReliefHub& Reliefs() { return WelfareFeature::Loaded<ReliefHub>(); }

void ReliefHub::Listen(BaseModule& hub) {
  ListenToSuccess(hub, MsgType::NET_RELIEFGOLD_FETCH_ACK, [this](const CLPFReliefGoldFetchAck& ack) {
    ShowGold(ack.currency_delta);
    Player().ReliefFinishCount = SaturatingAdd(Player().ReliefFinishCount, 1);
    Module().Raise(MsgType::CLIENT_RELIEF_REFRESH);
  });
}

DailyChargeHub& DailyCharges() { return WelfareFeature::Loaded<DailyChargeHub>(); }

void DailyChargeHub::Listen(BaseModule& hub) {
  ListenToReply(hub, MsgType::NET_RECHARGEDAILY_QUERY_ACK, [this](const CLPFRechargeDailyQueryAck& ack) {
    dailyRechargeFinished = ack.finished_id_array;
    Module().Raise(MsgType::CLIENT_DAILYCHARGE_REFRESH);
  });
}

WelfarePigHub& WelfarePigs() { return WelfareFeature::Loaded<WelfarePigHub>(); }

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

InvestGunHub& InvestGuns() { return WelfareFeature::Loaded<InvestGunHub>(); }

void InvestGunHub::Listen(BaseModule& hub) {
  ListenToReply(hub, MsgType::NET_INVEST_GUN_QUERY_ACK, [this](const CLPFInvestGunQueryInfoAck& ack) {
    investGunInfo = InvestGunInfo{ack.max_recharge_id, ack.max_gun_value, ack.finished_array};
    Module().Raise(MsgType::CLIENT_INVEST_GUN_QUERY_ACK);
  });
  ListenToSuccess(hub, MsgType::NET_INVEST_GUN_FETCH_ACK,
                  [this](const CLPFInvestGunFetchRewardAck& ack, const InvestGunRewardAsked& echo) {
                    ShowFetched(ToItemInfos(ack.items), investGunInfo, &InvestGunInfo::FinishedList, echo.gunValue,
                                "领取投资奖励时还没有投资的状态");
                    Module().Raise(MsgType::CLIENT_INVEST_GUN_FETCH_ACK);
                  });
}

InvestCostHub& InvestCosts() { return WelfareFeature::Loaded<InvestCostHub>(); }

void InvestCostHub::Listen(BaseModule& hub) {
  ListenToReply(hub, MsgType::NET_INVEST_COST_QUERY_ACK, [this](const CLPFInvestCostQueryInfoAck& ack) {
    investCostInfo = InvestCostInfo{ack.is_recharged, ack.total_currency_cost, ack.finished_array};
    Module().Raise(MsgType::CLIENT_INVEST_COST_QUERY_ACK);
  });
  ListenToSuccess(hub, MsgType::NET_INVEST_COST_FETCH_ACK,
                  [this](const CLPFInvestCostFetchRewardAck& ack, const InvestCostRewardAsked& echo) {
                    ShowFetched(ToItemInfos(ack.items), investCostInfo, &InvestCostInfo::FinishedList, echo.rewardId,
                                "领取保险奖励时还没有保险的状态");
                    Module().Raise(MsgType::CLIENT_INVEST_COST_FETCH_ACK);
                  });
}

int32_t WelfareHub::GetMonthCardRemainTime() const {
  return MonthCardDaysLeft(Player().MonthCardExpireTime, NowSeconds());
}

void WelfareHub::MonthCardBuySuccess() {
  GamePlayer& player = Player();
  player.MonthCardExpireTime = MonthCardExpiryAfterPurchase(player.MonthCardExpireTime, NowSeconds());
  if (player.MonthCardHasFetched != 1) player.MonthCardHasFetched = 0;
  Module().Raise(MsgType::CLIENT_MONTHCARD_REFRESH);
}

void WelfareHub::SendMonthCardFetchRewardReq() { Net().SendMonthCardFetchRewardReq(); }

FirstChargeHub& FirstCharges() { return WelfareFeature::Loaded<FirstChargeHub>(); }

void FirstChargeHub::SendFirstChargeBuyReq() {
  OpenPay(YuanOfFen(HallGlobal().FirstRechargePackagePrice), "首充礼包", 0, Purchase::FirstCharge);
}

void FirstChargeHub::FirstChargeBuySuccess() {
  Player().FinishFirstRecharge = 1;
  Module().Raise(MsgType::CLIENT_FIRSTCHARGE_REFRESH);
}

void DailyChargeHub::SendDailyChargeQuery() { Net().SendRechargeDailyQueryReq(); }

void DailyChargeHub::SendDailyChargeBuyReq(int32_t shop_id) {
  const auto& rows = TRechargeDailyHelper::Rows();
  if (shop_id < 1 || shop_id > std::ssize(rows)) return Log::Error("每日礼包 {0} 不存在", shop_id);
  OpenPay(YuanOfFen(rows[shop_id - 1]->RMB), "每日礼包", shop_id, Purchase::DailyCharge);
}

void DailyChargeHub::DailyChargeBuySuccess() { SendDailyChargeQuery(); }

int32_t ReliefHub::GetReliefLeftCount() {
  const TGlobal& global_row = HallGlobal();
  return ReliefLeft(Player().VIPLevel, global_row.ReliefGoldFetchCountForVip0, global_row.ReliefGoldFetchCountForVip1,
                    Player().ReliefFinishCount);
}

void ReliefHub::SendReliefGoldFetchReq() { Net().SendReliefGoldFetchReq(); }
void WelfarePigHub::SendWelfarePigQueryReq() { Net().SendWelfarePigQueryReq(); }
void WelfarePigHub::SendWelfarePigFetchMaterialReq() { Net().SendWelfarePigFetchMaterialReq(); }
void WelfarePigHub::SendWelfarePigBrokenReq() { Net().SendWelfarePigBrokenReq(); }
void WelfarePigHub::SendWelfarePigSearchReq() { Net().SendWelfarePigSearchReq(); }

double WelfarePigHub::GetWelfarePigLeftTime() const {
  if (!welfarePigInfo) return 0;
  return PigMsLeft(welfarePigInfo->ExpireTime, TimeHelper::GetServerTimestamp());
}

void InvestGunHub::SendInvestGunQueryInfoReq() { Net().SendInvestGunQueryInfoReq(); }

bool InvestGunHub::CheckInvestGunRedDot() const {
  if (!investGunInfo) return false;
  const auto last_tier = TInvestGunRechargeHelper::LastRow();
  std::vector<int32_t> reward_values;
  for (const auto& row : TInvestGunRewardHelper::Rows()) reward_values.push_back(row->Id);
  return InvestGunDot(*investGunInfo, last_tier ? std::optional(last_tier->Id) : std::nullopt, reward_values);
}

void InvestGunHub::SendInvestGunBuyReq(int32_t id) {
  if (!investGunInfo) return Log::Warn("还没有投资的状态");
  if (!IsNextInvestTier(id, investGunInfo->MaxRechargeId)) return;
  const auto row = TInvestGunRechargeHelper::LastWhere([id](const TInvestGunRecharge& tier) { return tier.Id == id; });
  if (!row) return Log::Error("投资档位 {0} 不存在", id);
  OpenPay(YuanOfFen(row->RMB), "新手投资", id, Purchase::InvestGun);
}

void InvestGunHub::InvestGunBuySuccess() {
  if (!investGunInfo) return Log::Warn("投资成功时还没有投资的状态");
  ++investGunInfo->MaxRechargeId;
  Module().Raise(MsgType::CLIENT_INVEST_GUN_BUY_NTF);
}

void InvestGunHub::SendInvestGunFetchRewardReq(int32_t gun_value) { Net().SendInvestGunFetchRewardReq(gun_value); }
void InvestCostHub::SendInvestCostQueryInfoReq() { Net().SendInvestCostQueryInfoReq(); }

bool InvestCostHub::CheckInvestCostRedDot() const {
  if (!investCostInfo) return false;
  std::vector<CostReward> rewards;
  for (const auto& row : TInvestCostRewardHelper::Rows()) rewards.push_back({row->Id, row->NeedCurrencyCost});
  return InvestCostDot(*investCostInfo, rewards);
}

void InvestCostHub::SendInvestCostBuyReq() {
  // In yuan with its fractions, as the other prices are shown.
  OpenPay(YuanOfFen(HallGlobal().InvestCostRechargePrice), "出海保险", 1, Purchase::InvestCost);
}

void InvestCostHub::InvestCostBuySuccess() {
  if (!investCostInfo) return Log::Warn("保险成功时还没有保险的状态");
  investCostInfo->IsRecharged = 1;
  Module().Raise(MsgType::CLIENT_INVEST_COST_BUY_NTF);
}

void InvestCostHub::SendInvestCostFetchRewardReq(int32_t reward_id) { Net().SendInvestCostFetchRewardReq(reward_id); }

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

// What the hub makes this feature with.
std::unique_ptr<HubParts> MakeWelfareParts(BaseModule& hub) { return std::make_unique<WelfareFeature>(hub); }

}  // namespace coral
