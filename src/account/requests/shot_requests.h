// Shots and hits. None of them does anything outside a fishing game.
#pragma once

#include <cstdint>
#include <vector>

#include "account/requests/request_sender.h"

namespace coral {

class ShotRequests : public virtual RequestSender {
 public:
  // The room shows a provisional bullet at once, which the reply confirms or removes. Without one nothing is sent.
  void SendShootReq(int32_t angle, int32_t lock_fish_id, bool is_penetrate, uint8_t multiple);
  // One bullet for each angle, or none at all. Penetrating fire needs no locks.
  void SendCloneShootReq(const std::vector<int32_t>& angles, const std::vector<int32_t>& lock_fish_ids,
                         bool is_penetrate, uint8_t multiple);

  void SendHitReq(int32_t bullet_id, int32_t fish_id, const std::vector<int32_t>& related);
  void SendBossHitReq(int32_t bullet_id);
  // `hit_cache` names the gold that the room has set aside for the hit. It is handed back with the reply.
  void SendAcrossHitReq(int32_t bullet_id, int32_t fish_id, const std::vector<int32_t>& related, int64_t hit_cache);
  void SendAcrossBossHitReq(int32_t bullet_id, int64_t hit_cache);
  void SendRobotHitRpt(int32_t bullet_id, int32_t fish_id);
};

}  // namespace coral
