// The requests of the fishing hall, where a room is chosen.
#pragma once

#include <cstdint>

#include "account/requests/request_sender.h"

namespace coral {

class SiteRequests : public virtual RequestSender {
 public:
  // Only the site is sent. The rest comes back in the event, whose listener enters the room with it.
  void SendEnterSiteReq(int32_t site_id, int32_t room_id, int32_t seat_id, int32_t password);
  void SendExitSiteReq(int32_t site_id, int32_t reason);
  void SendGunForgeReq(int8_t use_crystal);
  void SendMatchRankReq(int32_t match_type);
  void SendRoomUserCountSummaryReq();
  void SendRoomUserCountDetailReq(int32_t config_id, int32_t start_id, int32_t count);
};

}  // namespace coral
