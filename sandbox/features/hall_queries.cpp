/*
 * Turns per-account state into replies: the constructor registers one handler for each query, and
 * a handler copies fields out of the structs this class declares. State is looked up by struct
 * type, which is how the Investments that ItemsFeature fills in are the same ones reported here.
 * Daily state is fetched through Daily instead of State. The only handler that writes a value
 * itself is the golden pig's, which fixes the expiry time when it is first asked.
 */
#include "sandbox/features/hall_queries.h"

#include "content/tables/progress_tables.h"
#include "net/protocol/platform/investments.h"
#include "net/protocol/platform/shop.h"
#include "net/protocol/platform/welfare.h"

namespace coral::sandbox {
namespace {

constexpr int32_t kSecondsADay = 86'400;
// The pig keeps its gold for a week after it is first looked at.
constexpr int32_t kPigDays = 7;

}  // namespace

HallQueriesFeature::HallQueriesFeature(Sandbox& sandbox) : Feature(sandbox) {
  On(&HallQueriesFeature::QuerySign);
  On(&HallQueriesFeature::QueryLuckyNumbers);
  On(&HallQueriesFeature::QueryGoldenPig);
  On<CLPFQueryVipWheelReq>([this](Account& player) {
    return CLPFQueryVipWheelAck{.used_count = Daily<VipWheel>(player).used,
                                .total_count = VipWheelSpins(player.vip_level)};
  });
  On<CLPFRechargeDailyQueryReq>([this](Account& player) {
    return CLPFRechargeDailyQueryAck{.finished_id_array = Daily<DailyPackages>(player).bought};
  });
  On<CLPFInvestGunQueryInfoReq>([](Account& player) {
    const Investments& plan = player.State<Investments>();
    return CLPFInvestGunQueryInfoAck{.max_recharge_id = plan.max_recharge_id,
                                     .max_gun_value = static_cast<int32_t>(player.max_gun_value),
                                     .finished_array = plan.gun_rewards};
  });
  On<CLPFInvestCostQueryInfoReq>([](Account& player) {
    const Investments& plan = player.State<Investments>();
    return CLPFInvestCostQueryInfoAck{.is_recharged = static_cast<int8_t>(plan.cost_recharged),
                                      .total_currency_cost = plan.gold_spent,
                                      .finished_array = plan.cost_rewards};
  });
}

CLPFQuerySignAck HallQueriesFeature::QuerySign(Account& player, const CLPFQuerySignReq&) {
  const SignIn& sign = player.State<SignIn>();
  // The default last_day of -1 stands for an account that has not signed in yet, and total_days
  // follows the number of rows in the sign-in table.
  return {.signed_count = sign.days,
          .today_signed = sign.last_day == sandbox_.Today(),
          .total_days = static_cast<int32_t>(TableOf<TSignIn>().Rows().size())};
}

CLPFShakeNumberQueryInfoAck HallQueriesFeature::QueryLuckyNumbers(Account& player, const CLPFShakeNumberQueryInfoReq&) {
  const LuckyNumbers& numbers = player.State<LuckyNumbers>();
  return {.shake_number_array = numbers.days,
          .shake_number_act_flag = static_cast<int8_t>(numbers.last_draw_day == sandbox_.Today()),
          .shake_number_fetched = static_cast<int8_t>(numbers.fetched)};
}

CLPFWelfarePigQueryInfoAck HallQueriesFeature::QueryGoldenPig(Account& player, const CLPFWelfarePigQueryInfoReq&) {
  struct Expiry {
    int64_t at = 0;
  };
  // A reference into the account's state, so the assignment below persists. Zero means the pig has
  // not been looked at; after that the stored time is reused, so repeated queries cannot push it
  // back. A first query at second 1,000,000 stores 1,000,000 + 7 * 86,400 = 1,604,800. The struct
  // is local because nothing outside this function needs to name it.
  int64_t& expiry = player.State<Expiry>().at;
  if (expiry == 0) expiry = sandbox_.NowSeconds() + int64_t{kPigDays} * kSecondsADay;
  const GoldenPig& pig = player.State<GoldenPig>();
  return {.welfare = pig.welfare,
          .expire_time = static_cast<uint32_t>(expiry),
          .is_fetched = static_cast<int8_t>(Daily<PigToday>(player).fetched),
          .is_broken = static_cast<int8_t>(pig.broken)};
}

}  // namespace coral::sandbox
