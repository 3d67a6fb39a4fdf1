// The welfare centre's actions: signing in, fetching task, activity and achievement rewards, the lucky number and
// relief gold. It also counts what the player does in a room towards the tasks and achievements.
#pragma once

#include "net/protocol/platform/tasks.h"
#include "net/protocol/platform/welfare.h"
#include "sandbox/feature.h"

namespace coral::sandbox {

class WelfareFeature final : public Feature {
 public:
  // What the tasks and achievements count.
  enum Kind : int32_t {
    SignIn = 1,
    FishesCaught = 2,
    BountiesCaught = 3,
    GoldWon = 4,
    MatchesPlayed = 5,
    ItemsUsed = 6
  };
  enum AchievementKind : int32_t { DaysSigned = 1, FishTotal = 2, GoldTotal = 3, MatchesTotal = 4 };
  // The relief that one claim pays.
  static constexpr int64_t kReliefGold = 3'000;

  explicit WelfareFeature(Sandbox& sandbox);

 private:
  void AddLoginExtras(Account& player, ValueMap& extras) override;

  CLPFActSignAck Sign(Account& player, const CLPFActSignReq&);
  CLPFTaskFetchTaskRewardsAck FetchTask(Account& player, const CLPFTaskFetchTaskRewardsReq& request);
  CLPFTaskFetchActiveRewardsAck FetchActive(Account& player, const CLPFTaskFetchActiveRewardsReq& request);
  CLPFTaskAchieveFetchRewardAck FetchAchievement(Account& player, const CLPFTaskAchieveFetchRewardReq& request);
  CLPFShakeNumberActAck DrawNumber(Account& player, const CLPFShakeNumberActReq&);
  CLPFShakeNumberFetchBoxRewardAck OpenBox(Account& player, const CLPFShakeNumberFetchBoxRewardReq& request);
  CLPFShakeNumberFetchRewardAck FetchNumberPrize(Account& player, const CLPFShakeNumberFetchRewardReq&);
  CLPFReliefGoldFetchAck FetchRelief(Account& player, const CLPFReliefGoldFetchReq&);

  // Adds to every task of that kind, daily and weekly, and to an achievement kind.
  void Count(Account& player, int32_t task_kind, int64_t amount);
  void CountAchievement(Account& player, int32_t kind, int64_t amount);
};

}  // namespace coral::sandbox
