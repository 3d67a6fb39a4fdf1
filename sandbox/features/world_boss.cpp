#include "sandbox/features/world_boss.h"

#include <algorithm>

#include "sandbox/sandbox.h"

namespace coral::sandbox {
namespace {

using namespace KXPROTO;

constexpr int64_t kTopDamage = 900'000;
constexpr int64_t kDamageStep = 70'000;

}  // namespace

WorldBossFeature::WorldBossFeature(Sandbox& sandbox) : Feature(sandbox) {
  On(&WorldBossFeature::NextAppearTime);
  On(&WorldBossFeature::Rank);
}

CLFRBossNextAppearTimeAck WorldBossFeature::NextAppearTime(Account&, const CLFRBossNextAppearTimeReq&) {
  const int64_t period = sandbox_.NowSeconds() / kPeriodSeconds;
  return {.boss_id = static_cast<int32_t>((period + 1) % kBosses) + 1,
          .timestamp = static_cast<uint32_t>((period + 1) * kPeriodSeconds)};
}

CLFRBossRankAck WorldBossFeature::Rank(Account&, const CLFRBossRankReq&) {
  const int64_t period = sandbox_.NowSeconds() / kPeriodSeconds;
  CLFRBossRankAck ack{.boss_config_id = static_cast<int32_t>(period % kBosses) + 1};
  const auto info = [](const Account& who, int64_t dealt) {
    return CLFRBossRankPlayerInfo{.user_id = who.user_id,
                                  .nickname = who.nickname,
                                  .gender = who.gender,
                                  .head = who.head,
                                  .head_frame = who.head_frame,
                                  .level = who.level,
                                  .vip_level = who.vip_level,
                                  .rank_value = dealt};
  };
  std::vector<CLFRBossRankPlayerInfo> rows;
  const std::vector<Account*> bystanders = sandbox_.GetRoster().Bystanders();
  for (size_t i = 0; i < bystanders.size() && rows.size() < static_cast<size_t>(kRankRows); ++i)
    rows.push_back(info(*bystanders[i], kTopDamage - kDamageStep * static_cast<int64_t>(i)));
  std::ranges::stable_sort(rows, std::greater{}, &CLFRBossRankPlayerInfo::rank_value);
  if (!rows.empty()) ack.killer_user_id = rows.front().user_id;
  ack.rank_rows = std::move(rows);
  return ack;
}

}  // namespace coral::sandbox
