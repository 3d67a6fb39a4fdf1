/*
 * Gives the scene one door for its outgoing requests, so that its code need not know which hub or
 * facade carries each. SceneOut returns the connected SceneRequests, and connects a forwarding one
 * at the first call that finds none. The forwarder holds no state and passes the arguments on
 * unchanged.
 */
#include "room/scene/scene_requests.h"

#include <memory>

#include "account/net_controller.h"
#include "framework/core/module_manager.h"
#include "framework/core/service.h"
#include "hall/hub/relief_hub.h"
#include "room/model/fishing_main_module.h"
#include "room/model/room_outside.h"

namespace coral {
namespace {

class FacadeRequests final : public SceneRequests {
 public:
  void SendShootReq(int32_t angle, int32_t lock_fish_id, bool is_penetrate, uint8_t multiple) override {
    Net().SendShootReq(angle, lock_fish_id, is_penetrate, multiple);
  }
  void SendCloneShootReq(const std::vector<int32_t>& angles, const std::vector<int32_t>& lock_fish_ids,
                         bool is_penetrate, uint8_t multiple) override {
    Net().SendCloneShootReq(angles, lock_fish_ids, is_penetrate, multiple);
  }
  void SendGunValueChangeReq(int64_t gun_value) override { Net().SendGunValueChangeReq(gun_value); }
  void SendGetReadyReq() override { Net().SendGetReadyReq(); }
  void SendMatchRank() override {
    // The match type lives in the main module; without that module there is nothing to ask for and
    // the request is dropped silently.
    const auto* hall = ModuleManager::Instance().Get<FishingMainModule>();
    if (hall) RoomOut().SendMatchRankReq(hall->match_type);
  }
  void SendEnergyStoreReq() override { Net().SendEnergyStoreReq(); }
  void SendEnergyShootReq(int32_t angle, const std::vector<int32_t>& fish_ids) override {
    Net().SendEnergyShootReq(angle, fish_ids);
  }
  void SendReliefGoldFetchReq() override { Reliefs().SendReliefGoldFetchReq(); }
  int32_t ReliefLeftCount() override { return Reliefs().GetReliefLeftCount(); }
};

}  // namespace

SceneRequests& SceneOut() {
  // Looked up at each call, so that one connected later serves from the next call on.
  if (SceneRequests* connected = Service<SceneRequests>::Find()) return *connected;
  // The game's own, until the client shuts down; a test connects its own in its place.
  Service<SceneRequests>::Connect(std::make_shared<FacadeRequests>());
  return Service<SceneRequests>::Get();
}

}  // namespace coral
