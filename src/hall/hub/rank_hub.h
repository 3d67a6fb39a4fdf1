// The hub's rankings: each list, kept for a while, the games' prize list and fetching yesterday's reward. A screen
// that uses these includes this header and calls `Ranks()`.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "hall/hub/hub_feature.h"

namespace KXPROTO {
struct CLPFGetGameRankListAck;
struct CLPFGetRankListAck;
}  // namespace KXPROTO

namespace coral {

class RankHub : public HubFeature {
 public:
  void TryGetRankInfo(int32_t rank_type);
  std::shared_ptr<const KXPROTO::CLPFGetRankListAck> GetRankInfo(int32_t rank_type) const;
  void getGameRankListReq(int32_t rank_type);
  std::shared_ptr<const KXPROTO::CLPFGetGameRankListAck> GetGameRank() const { return gameRank; }
  void SendRankRewardFetchReq(int32_t rank_type);

 protected:
  RankHub();
  ~RankHub() override;
  void Listen(BaseModule& hub) override;
  void Reset() override;

 private:
  std::map<int32_t, std::shared_ptr<const KXPROTO::CLPFGetRankListAck>> rankInfoDic;
  std::map<int32_t, int64_t> lastRankReqTime;  // local Unix milliseconds
  std::shared_ptr<const KXPROTO::CLPFGetGameRankListAck> gameRank;
  std::optional<int64_t> lastGameRankReqTime;
};

RankHub& Ranks();

}  // namespace coral
