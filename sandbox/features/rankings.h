// The server-wide rankings of gold and warheads with yesterday's rewards, and the big-win records.
#pragma once

#include <array>
#include <vector>

#include "net/protocol/platform/ranking.h"
#include "sandbox/feature.h"

namespace coral::sandbox {

inline constexpr int32_t kGoldRank = 1;
inline constexpr int32_t kWarheadRank = 2;

class RankingsFeature final : public Feature {
 public:
  // Yesterday's places of one player, from 0; -1 is not ranked, as a newcomer was not. A test sets a place to try
  // its reward.
  struct Yesterday {
    std::array<int32_t, 2> place = {-1, -1};
    std::array<bool, 2> fetched = {false, false};
  };

  explicit RankingsFeature(Sandbox& sandbox);

  void AddLoginExtras(Account& account, ValueMap& extras) override;

  std::vector<CLPFGameRankPlayerInfo>& BigWins() { return big_wins_; }

 private:
  static constexpr int kNotRanked = 1;
  static constexpr int kAlreadyFetched = 2;

  CLPFGetRankListAck List(Account& player, const CLPFGetRankListReq& request);
  CLPFRankRewardFetchAck Fetch(Account& player, const CLPFRankRewardFetchReq& request);
  // The rewards of each place, best first.
  std::vector<Items> Rewards(int32_t rank_type) const;
  int64_t ValueOf(Account& account, int32_t rank_type) const;
  // Made-up wins of the bystanders, the largest first.
  void SeedBigWins();

  std::vector<CLPFGameRankPlayerInfo> big_wins_;
};

}  // namespace coral::sandbox
