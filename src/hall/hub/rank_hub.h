// The hub's rankings: each list, kept for a while, the games' prize list and fetching yesterday's reward. A screen
// that uses these includes this header and calls `Ranks()`.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "hall/hub/hub_feature.h"

namespace kxproto {
struct CLPFGetGameRankListAck;
struct CLPFGetRankListAck;
}  // namespace kxproto

namespace coral {

class RankHub : public HubFeature {
 public:
  void TryGetRankInfo(int32_t rank_type);
  std::shared_ptr<const kxproto::CLPFGetRankListAck> GetRankInfo(int32_t rank_type) const;
  void GetGameRankListReq(int32_t rank_type);
  std::shared_ptr<const kxproto::CLPFGetGameRankListAck> GetGameRank() const { return game_rank_; }
  void SendRankRewardFetchReq(int32_t rank_type);

 protected:
  RankHub();
  ~RankHub() override;
  void Listen(BaseModule& hub) override;
  void Reset() override;

 private:
  std::map<int32_t, std::shared_ptr<const kxproto::CLPFGetRankListAck>> rank_info_dic_;
  std::map<int32_t, int64_t> last_rank_req_time_;  // local Unix milliseconds
  std::shared_ptr<const kxproto::CLPFGetGameRankListAck> game_rank_;
  std::optional<int64_t> last_game_rank_req_time_;
};

RankHub& Ranks();

}  // namespace coral
