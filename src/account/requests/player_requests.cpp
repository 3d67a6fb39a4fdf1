/*
 * Sends the player and ranking requests in three ways: some raise an event for a refusal as well,
 * the two ranking lists only for a success, and the head change handles its reply itself.
 */
#include "account/requests/player_requests.h"

#include "account/events/account_events.h"
#include "account/events/rank_events.h"
#include "account/events/task_events.h"
#include "account/game_player.h"
#include "net/protocol/platform/player.h"
#include "net/protocol/platform/ranking.h"
#include "net/reply_listener.h"

namespace coral {

using namespace kxproto;

void PlayerRequests::SendModifyNicknameReq(const std::string& nickname) {
  Ask(CLPFModifyNicknameReq{.new_nickname = nickname}, NicknameModifyAsked{.NickName = nickname});
}

// The profile changes only once the server agrees, and takes the id captured from the request. If
// the connection ends first, the handler is not called and the old head stays.
void PlayerRequests::SendModifyHeadReq(int32_t head_id) {
  Await(CLPFModifyHeadReq{.new_head = head_id}, [head_id](const CLPFModifyHeadAck& reply) {
    if (!ToastIfRefused(reply)) Player().SetNewHead(head_id);
  });
}

void PlayerRequests::SendPlayerNicknameQueryReq(int32_t user_id) {
  // The answer names nobody by itself: the id it answers travels with it, for checks that overlap.
  Ask(CLPFPlayerNicknameQueryReq{.user_id = user_id}, NicknameAsked{.UserId = user_id});
}

// The request's field is one byte, so `rank_type` must lie in -128 to 127; the event gets the
// caller's value uncut.
void PlayerRequests::SendRankRewardFetchReq(int32_t rank_type) {
  Ask(CLPFRankRewardFetchReq{.rank_type = static_cast<int8_t>(rank_type)}, RankRewardAsked{.rankType = rank_type});
}

void PlayerRequests::SendGetRankListReq(int32_t rank_type) {
  AskForSuccess(CLPFGetRankListReq{.rank_type = rank_type}, RankListAsked{.rankType = rank_type});
}

// Unlike the list above, its event does not say which rank type was asked for.
void PlayerRequests::SendGetGameRankListReq(int32_t rank_type) {
  AskForSuccess(CLPFGetGameRankListReq{.rank_type = rank_type}, msg_type::NET_GAMERANK_ACK);
}

}  // namespace coral
