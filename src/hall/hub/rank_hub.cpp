/*
 * Caches the ranking lists by type and the games' prize list, each with the time its reply
 * arrived. A request for a list that is still fresh raises the refresh event at once instead of
 * going to the server, so screens handle both cases alike. The lists are shared as const records,
 * so a screen may hold one while a newer one replaces it here.
 */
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

using namespace kxproto;

namespace {

// Ten minutes in milliseconds, for each list by type.
constexpr int64_t kRankListLifeMs = 600'000;

// Five minutes, for the games' prize list.
constexpr int64_t kGameRankLifeMs = 300'000;

constexpr int32_t kGoldRank = 1;

int64_t LocalNowMs() { return Clock::Get().UnixMs(); }

}  // namespace

// Here, where the records their members hold are complete.
RankHub::RankHub() = default;

RankHub::~RankHub() = default;

// The times are dropped with the lists, so the next request goes to the server.
void RankHub::Reset() {
  rank_info_dic_.clear();
  last_rank_req_time_.clear();
  game_rank_.reset();
  last_game_rank_req_time_.reset();
}

void RankHub::Listen(BaseModule& hub) {
  ListenToReply(hub, msg_type::NET_RANKINFO_ACK, [this](const CLPFGetRankListAck& ack, const RankListAsked& echo) {
    const int32_t type = echo.rankType;
    rank_info_dic_[type] = std::make_shared<const CLPFGetRankListAck>(ack);
    // The age counts from the reply, not from the request, so a request without a reply never
    // makes a list look fresh.
    last_rank_req_time_[type] = LocalNowMs();
    Module().Raise(msg_type::CLIENT_RANKINFO_REFRESH, type);
  });
  ListenToReply(hub, msg_type::NET_GAMERANK_ACK, [this](const CLPFGetGameRankListAck& ack) {
    game_rank_ = std::make_shared<const CLPFGetGameRankListAck>(ack);
    last_game_rank_req_time_ = LocalNowMs();
    Module().Raise(msg_type::CLIENT_GAMERANK_ACK, game_rank_);
  });
  ListenToSuccess(hub, msg_type::NET_RANK_REWARD_FETCH_ACK,
                  [this](const CLPFRankRewardFetchAck& ack, const RankRewardAsked& echo) {
                    const int32_t type = echo.rankType;
                    if (const auto found = rank_info_dic_.find(type); found != rank_info_dic_.end() && found->second) {
                      // The cached record is const and may be held by a screen, so a copy is
                      // marked as fetched and put in its place. Without a cached list this step is
                      // skipped, and the reward is still shown.
                      auto fetched = std::make_shared<CLPFGetRankListAck>(*found->second);
                      fetched->fetched_lastday_reward = 1;
                      found->second = std::move(fetched);
                    }
                    (type == kGoldRank ? Player().rank_reward_gold : Player().rank_reward_warhead) = 0;
                    // The player's pending reward for this ranking is already 0 here, and the
                    // events come last, so listeners see the state after the fetch.
                    ShowRewards(ToItemInfos(ack.items), true);
                    Module().Raise(msg_type::CLIENT_RANKINFO_REFRESH, type);
                    Module().Raise(msg_type::CLIENT_RANK_REWARD_FETCH_ACK);
                  });
}

// Needs both a list and its time. With a reply four minutes old the event is raised at once; with
// one eleven minutes old the list is requested again.
void RankHub::TryGetRankInfo(int32_t rank_type) {
  const auto list = rank_info_dic_.find(rank_type);
  const auto time = last_rank_req_time_.find(rank_type);
  if (list != rank_info_dic_.end() && time != last_rank_req_time_.end() &&
      IsFresh(time->second, LocalNowMs(), kRankListLifeMs)) {
    return Module().Raise(msg_type::CLIENT_RANKINFO_REFRESH, rank_type);
  }
  Net().SendGetRankListReq(rank_type);
}

// Returns null for a type that has not been answered yet, and does not check the age of the list.
std::shared_ptr<const CLPFGetRankListAck> RankHub::GetRankInfo(int32_t rank_type) const {
  const auto list = rank_info_dic_.find(rank_type);
  return list == rank_info_dic_.end() ? nullptr : list->second;
}

void RankHub::GetGameRankListReq(int32_t rank_type) {
  // The time is absent until the first reply and after a Reset, and the request is then sent.
  // Otherwise the event carries the cached list itself.
  if (last_game_rank_req_time_ && IsFresh(*last_game_rank_req_time_, LocalNowMs(), kGameRankLifeMs)) {
    return Module().Raise(msg_type::CLIENT_GAMERANK_ACK, game_rank_);
  }
  Net().SendGetGameRankListReq(rank_type);
}

void RankHub::SendRankRewardFetchReq(int32_t rank_type) { Net().SendRankRewardFetchReq(rank_type); }

}  // namespace coral
