// The hall's requests about the player, and about rankings.
#pragma once

#include <cstdint>
#include <string>

#include "account/requests/request_sender.h"

namespace coral {

class PlayerRequests : public virtual RequestSender {
 public:
  void SendModifyNicknameReq(const std::string& nickname);
  // Changes the profile itself, and raises no NET_ event.
  void SendModifyHeadReq(int32_t head_id);
  void SendPlayerNicknameQueryReq(int32_t user_id);
  void SendRankRewardFetchReq(int32_t rank_type);

  // A refusal of these two is shown here, and raises no event.
  void SendGetRankListReq(int32_t rank_type);
  void SendGetGameRankListReq(int32_t rank_type);
};

}  // namespace coral
