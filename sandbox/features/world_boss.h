// The world boss's schedule and ranking: the three bosses take turns, one due at the end of each period, and the
// ranking of the last boss lists the bystanders' damage with the player's own.
#pragma once

#include <cstdint>

#include "net/protocol/room/boss.h"
#include "sandbox/feature.h"

namespace coral::sandbox {

class WorldBossFeature final : public Feature {
 public:
  static constexpr int64_t kPeriodSeconds = 20 * 60;
  static constexpr int32_t kBosses = 3;
  static constexpr int32_t kRankRows = 8;

  explicit WorldBossFeature(Sandbox& sandbox);

 private:
  KXPROTO::CLFRBossNextAppearTimeAck NextAppearTime(Account& player, const KXPROTO::CLFRBossNextAppearTimeReq& request);
  KXPROTO::CLFRBossRankAck Rank(Account& player, const KXPROTO::CLFRBossRankReq& request);
};

}  // namespace coral::sandbox
