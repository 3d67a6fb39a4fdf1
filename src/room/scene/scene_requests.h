// The requests that the scene sends: shots, the laser, the gun value, relief gold and the get-ready. The client's go
// through the request facade; a test connects its own as Service<SceneRequests>.
#pragma once

#include <cstdint>
#include <vector>

namespace coral {

class SceneRequests {
 public:
  virtual ~SceneRequests() = default;
  virtual void SendShootReq(int32_t angle, int32_t lock_fish_id, bool is_penetrate, uint8_t multiple) = 0;
  virtual void SendCloneShootReq(const std::vector<int32_t>& angles, const std::vector<int32_t>& lock_fish_ids,
                                 bool is_penetrate, uint8_t multiple) = 0;
  virtual void SendGunValueChangeReq(int64_t gun_value) = 0;
  virtual void SendGetReadyReq() = 0;
  virtual void SendMatchRank() = 0;
  virtual void SendEnergyStoreReq() = 0;
  virtual void SendEnergyShootReq(int32_t angle, const std::vector<int32_t>& fish_ids) = 0;
  virtual void SendReliefGoldFetchReq() = 0;
  // The relief fetches left today.
  virtual int32_t ReliefLeftCount() = 0;
};

// The connected one, or else the request facade.
SceneRequests& SceneOut();

}  // namespace coral
