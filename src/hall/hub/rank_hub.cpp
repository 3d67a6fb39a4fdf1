#include "hall/hub/rank_hub.h"

#include <algorithm>

#include "account/events/rank_events.h"
#include "account/events/task_events.h"
#include "account/game_player.h"
#include "account/net_controller.h"
#include "base/clock.h"
#include "framework/core/base_module.h"
#include "framework/core/module_manager.h"
#include "framework/ui/items/item_views.h"
#include "hall/hub/hub_popups.h"
#include "hall/hub/list_pages.h"
#include "net/protocol/platform/ranking.h"
#include "net/reply_listener.h"

namespace coral {

using namespace KXPROTO;

namespace {

constexpr int64_t kRankListLifeMs = 600'000;

constexpr int64_t kGameRankLifeMs = 300'000;

constexpr int32_t kGoldRank = 1;

int64_t LocalNowMs() { return Clock::Get().UnixMs(); }

}  // namespace

// Here, where the records their members hold are complete.
RankHub::RankHub() = default;

RankHub::~RankHub() = default;

void RankHub::Reset() {
  rankInfoDic.clear();
  lastRankReqTime.clear();
  gameRank.reset();
  lastGameRankReqTime.reset();
}

void RankHub::Listen(BaseModule& hub) {
  ListenToReply(hub, MsgType::NET_RANKINFO_ACK, [this](const CLPFGetRankListAck& ack, const RankListAsked& echo) {
    const int32_t type = echo.rankType;
    rankInfoDic[type] = std::make_shared<const CLPFGetRankListAck>(ack);
    lastRankReqTime[type] = LocalNowMs();
    Module().Raise(MsgType::CLIENT_RANKINFO_REFRESH, type);
  });
  ListenToReply(hub, MsgType::NET_GAMERANK_ACK, [this](const CLPFGetGameRankListAck& ack) {
    gameRank = std::make_shared<const CLPFGetGameRankListAck>(ack);
    lastGameRankReqTime = LocalNowMs();
    Module().Raise(MsgType::CLIENT_GAMERANK_ACK, gameRank);
  });
  ListenToSuccess(hub, MsgType::NET_RANK_REWARD_FETCH_ACK,
                  [this](const CLPFRankRewardFetchAck& ack, const RankRewardAsked& echo) {
                    const int32_t type = echo.rankType;
                    if (const auto found = rankInfoDic.find(type); found != rankInfoDic.end() && found->second) {
                      auto fetched = std::make_shared<CLPFGetRankListAck>(*found->second);
                      fetched->fetched_lastday_reward = 1;
                      found->second = std::move(fetched);
                    }
                    (type == kGoldRank ? Player().RankRewardGold : Player().RankRewardWarhead) = 0;
                    ShowRewards(ToItemInfos(ack.items), true);
                    Module().Raise(MsgType::CLIENT_RANKINFO_REFRESH, type);
                    Module().Raise(MsgType::CLIENT_RANK_REWARD_FETCH_ACK);
                  });
}

void RankHub::TryGetRankInfo(int32_t rank_type) {
  const auto list = rankInfoDic.find(rank_type);
  const auto time = lastRankReqTime.find(rank_type);
  if (list != rankInfoDic.end() && time != lastRankReqTime.end() &&
      IsFresh(time->second, LocalNowMs(), kRankListLifeMs)) {
    return Module().Raise(MsgType::CLIENT_RANKINFO_REFRESH, rank_type);
  }
  Net().SendGetRankListReq(rank_type);
}

std::shared_ptr<const CLPFGetRankListAck> RankHub::GetRankInfo(int32_t rank_type) const {
  const auto list = rankInfoDic.find(rank_type);
  return list == rankInfoDic.end() ? nullptr : list->second;
}

void RankHub::getGameRankListReq(int32_t rank_type) {
  if (lastGameRankReqTime && IsFresh(*lastGameRankReqTime, LocalNowMs(), kGameRankLifeMs)) {
    return Module().Raise(MsgType::CLIENT_GAMERANK_ACK, gameRank);
  }
  Net().SendGetGameRankListReq(rank_type);
}

void RankHub::SendRankRewardFetchReq(int32_t rank_type) { Net().SendRankRewardFetchReq(rank_type); }

}  // namespace coral
