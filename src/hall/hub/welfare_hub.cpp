// The month card, relief gold, the first and daily packages, the two investments and the golden pig.
#include "hall/hub/welfare_hub.h"

#include <algorithm>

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
#include "hall/hub/relief_hub.h"
#include "hall/hub/welfare_bought.h"
#include "hall/hub/welfare_pig_hub.h"
#include "net/protocol/platform/investments.h"
#include "net/protocol/platform/shop.h"
#include "net/protocol/platform/welfare.h"
#include "net/reply_listener.h"

namespace coral {

using namespace KXPROTO;

namespace {

constexpr int64_t kSecondsPerDay = 86'400;
constexpr int32_t kMonthCardDays = 30;
constexpr double kYuanPerFen = 0.01;
constexpr int8_t kPigFoundNothing = 2;

// The recharge-success notice's content types of the welfare's purchases.
constexpr int32_t kMonthCardPurchase = 2;
constexpr int32_t kFirstChargePurchase = 3;
constexpr int32_t kDailyChargePurchase = 4;
constexpr int32_t kInvestGunPurchase = 5;
constexpr int32_t kInvestCostPurchase = 6;

int64_t NowSeconds() { return TimeHelper::GetServerSeconds(); }

bool Contains(const std::vector<int32_t>& list, int32_t id) { return std::ranges::count(list, id) > 0; }

void OpenPay(Value price, std::string_view name, int32_t shop_id, int32_t content_type) {
  UI().OpenUI(EnumUIType::PayUI, {ValueMap{{"Price", std::move(price)},
                                           {"Name", std::string(name)},
                                           {"ShopId", shop_id},
                                           {"ContentType", content_type}}});
}

}  // namespace

WelfareHub& Welfares() { return HubPart<WelfareHub>(); }
const WelfareHub* FindWelfares() { return FindHubPart<WelfareHub>(); }

void WelfareHub::Listen(BaseModule& hub) {
  ListenToSuccess(hub, MsgType::NET_MONTHCARD_FETCH_ACK, [this](const CLPFMonthCardFetchRewardAck& ack) {
    ShowRewards(ToItemInfos(ack.items));
    Player().MonthCardHasFetched = 1;
    Module().Raise(MsgType::CLIENT_MONTHCARD_REFRESH);
  });
}

ReliefHub& Reliefs() { return HubPart<ReliefHub>(); }

void ReliefHub::Listen(BaseModule& hub) {
  ListenToSuccess(hub, MsgType::NET_RELIEFGOLD_FETCH_ACK, [this](const CLPFReliefGoldFetchAck& ack) {
    ShowGold(ack.currency_delta);
    Player().ReliefFinishCount = SaturatingAdd(Player().ReliefFinishCount, 1);
    Module().Raise(MsgType::CLIENT_RELIEF_REFRESH);
  });
}

DailyChargeHub& DailyCharges() { return HubPart<DailyChargeHub>(); }

void DailyChargeHub::Listen(BaseModule& hub) {
  ListenToReply(hub, MsgType::NET_RECHARGEDAILY_QUERY_ACK, [this](const CLPFRechargeDailyQueryAck& ack) {
    dailyRechargeFinished = ack.finished_id_array;
    Module().Raise(MsgType::CLIENT_DAILYCHARGE_REFRESH);
  });
}

WelfarePigHub& WelfarePigs() { return HubPart<WelfarePigHub>(); }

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

InvestGunHub& InvestGuns() { return HubPart<InvestGunHub>(); }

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

InvestCostHub& InvestCosts() { return HubPart<InvestCostHub>(); }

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
  const uint32_t expiry = Player().MonthCardExpireTime;
  if (expiry == 0) return 0;
  return static_cast<int32_t>((static_cast<int64_t>(expiry) - NowSeconds()) / kSecondsPerDay);
}

void WelfareHub::MonthCardBuySuccess() {
  GamePlayer& player = Player();
  const int64_t now = NowSeconds();
  const int64_t days_left = (static_cast<int64_t>(player.MonthCardExpireTime) - now) / kSecondsPerDay;
  const int64_t base = days_left <= 0 ? now : static_cast<int64_t>(player.MonthCardExpireTime);
  player.MonthCardExpireTime = static_cast<uint32_t>(base + kMonthCardDays * kSecondsPerDay);
  if (player.MonthCardHasFetched != 1) player.MonthCardHasFetched = 0;
  Module().Raise(MsgType::CLIENT_MONTHCARD_REFRESH);
}

void WelfareHub::SendMonthCardFetchRewardReq() { Net().SendMonthCardFetchRewardReq(); }

FirstChargeHub& FirstCharges() { return HubPart<FirstChargeHub>(); }

void FirstChargeHub::SendFirstChargeBuyReq() {
  OpenPay(HallGlobal().FirstRechargePackagePrice * kYuanPerFen, "首充礼包", 0, 3);
}

void FirstChargeHub::FirstChargeBuySuccess() {
  Player().FinishFirstRecharge = 1;
  Module().Raise(MsgType::CLIENT_FIRSTCHARGE_REFRESH);
}

void DailyChargeHub::SendDailyChargeQuery() { Net().SendRechargeDailyQueryReq(); }

void DailyChargeHub::SendDailyChargeBuyReq(int32_t shop_id) {
  const auto& rows = TRechargeDailyHelper::Rows();
  if (shop_id < 1 || shop_id > std::ssize(rows)) return Log::Error("每日礼包 {0} 不存在", shop_id);
  OpenPay(rows[shop_id - 1]->RMB * kYuanPerFen, "每日礼包", shop_id, 4);
}

void DailyChargeHub::DailyChargeBuySuccess() { SendDailyChargeQuery(); }

int32_t ReliefHub::GetReliefLeftCount() {
  const TGlobal& global_row = HallGlobal();
  const int32_t allowed =
      Player().VIPLevel < 1 ? global_row.ReliefGoldFetchCountForVip0 : global_row.ReliefGoldFetchCountForVip1;
  return SaturatingSub(allowed, Player().ReliefFinishCount);
}

void ReliefHub::SendReliefGoldFetchReq() { Net().SendReliefGoldFetchReq(); }
void WelfarePigHub::SendWelfarePigQueryReq() { Net().SendWelfarePigQueryReq(); }
void WelfarePigHub::SendWelfarePigFetchMaterialReq() { Net().SendWelfarePigFetchMaterialReq(); }
void WelfarePigHub::SendWelfarePigBrokenReq() { Net().SendWelfarePigBrokenReq(); }
void WelfarePigHub::SendWelfarePigSearchReq() { Net().SendWelfarePigSearchReq(); }

double WelfarePigHub::GetWelfarePigLeftTime() const {
  if (!welfarePigInfo) return 0;
  return static_cast<double>(SaturatingSub(static_cast<int64_t>(welfarePigInfo->ExpireTime) * 1000,
                                           SaturatingCast<int64_t>(TimeHelper::GetServerTimestamp())));
}

void InvestGunHub::SendInvestGunQueryInfoReq() { Net().SendInvestGunQueryInfoReq(); }

bool InvestGunHub::CheckInvestGunRedDot() const {
  if (!investGunInfo) return false;
  const auto last_tier = TInvestGunRechargeHelper::LastRow();
  if (last_tier && last_tier->Id != investGunInfo->MaxRechargeId) return true;
  return std::ranges::any_of(TInvestGunRewardHelper::Rows(), [&](const auto& row) {
    return row->Id <= investGunInfo->MaxGunValue && !Contains(investGunInfo->FinishedList, row->Id);
  });
}

void InvestGunHub::SendInvestGunBuyReq(int32_t id) {
  if (!investGunInfo) return Log::Warn("还没有投资的状态");
  const bool next_tier =
      (id == 1 && investGunInfo->MaxRechargeId == 0) || (id == 2 && investGunInfo->MaxRechargeId == 1);
  if (!next_tier) return;
  const auto row = TInvestGunRechargeHelper::LastWhere([id](const TInvestGunRecharge& tier) { return tier.Id == id; });
  if (!row) return Log::Error("投资档位 {0} 不存在", id);
  OpenPay(row->RMB * kYuanPerFen, "新手投资", id, 5);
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
  if (investCostInfo->IsRecharged == 0) return true;
  return std::ranges::any_of(TInvestCostRewardHelper::Rows(), [&](const auto& row) {
    return row->NeedCurrencyCost <= investCostInfo->TotalCost && !Contains(investCostInfo->FinishedList, row->Id);
  });
}

void InvestCostHub::SendInvestCostBuyReq() {
  // In yuan with its fractions, as the other prices are shown.
  OpenPay(HallGlobal().InvestCostRechargePrice * kYuanPerFen, "出海保险", 1, 6);
}

void InvestCostHub::InvestCostBuySuccess() {
  if (!investCostInfo) return Log::Warn("保险成功时还没有保险的状态");
  investCostInfo->IsRecharged = 1;
  Module().Raise(MsgType::CLIENT_INVEST_COST_BUY_NTF);
}

void InvestCostHub::SendInvestCostFetchRewardReq(int32_t reward_id) { Net().SendInvestCostFetchRewardReq(reward_id); }

bool OnWelfareBought(int32_t content_type) {
  switch (content_type) {
    case kMonthCardPurchase:
      Welfares().MonthCardBuySuccess();
      return true;
    case kFirstChargePurchase:
      FirstCharges().FirstChargeBuySuccess();
      return true;
    case kDailyChargePurchase:
      DailyCharges().DailyChargeBuySuccess();
      return true;
    case kInvestGunPurchase:
      InvestGuns().InvestGunBuySuccess();
      return true;
    case kInvestCostPurchase:
      InvestCosts().InvestCostBuySuccess();
      return true;
    default:
      return false;
  }
}

int32_t lobby::MonthCardDays() { return Welfares().GetMonthCardRemainTime(); }

// This feature's parts, in the order in which they start to listen.
std::unique_ptr<HubParts> MakeWelfareParts(BaseModule& hub) {
  return MakeHubParts<WelfareHub, ReliefHub, FirstChargeHub, DailyChargeHub, WelfarePigHub, InvestGunHub,
                      InvestCostHub>(hub);
}

}  // namespace coral
