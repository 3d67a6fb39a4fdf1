// The client's RoomOutside: the request facade, the client controller and the screen manager.
#pragma once

#include "room/model/room_outside.h"

namespace coral {

// Adds no fields to RoomOutside: every method declared here is an override, so anything a request
// needs has to come in through its parameters or be looked up during the call.
class RoomServices final : public RoomOutside {
 public:
  // The list of related fish stays the caller's and is only lent for the call.
  void SendHitReq(int32_t bullet_id, int32_t fish_id, const std::vector<int32_t>& related) override;
  void SendBossHitReq(int32_t bullet_id) override;
  // The hit cache is 64 bits wide where the ids are 32, so it must not pass through an int32_t on
  // its way.
  void SendAcrossHitReq(int32_t bullet_id, int32_t fish_id, const std::vector<int32_t>& related,
                        int64_t hit_cache) override;
  void SendAcrossBossHitReq(int32_t bullet_id, int64_t hit_cache) override;
  void SendRobotHitRpt(int32_t bullet_id, int32_t fish_id) override;
  void SendEnterFishingGameReq(int32_t config_id, int32_t room_id, int32_t seat_id, int32_t password) override;
  void SendExitSiteReq(int32_t site_id, int32_t reason) override;
  void SendWarheadLockReq(const ItemInfo& bomb, int32_t fish_id) override;
  void SendWarheadBoomReq() override;
  void SendBossNextAppearTimeReq() override;
  void SendBossRankReq() override;
  void SendTreasureGameBalanceReq(const std::vector<int8_t>& results) override;
  void SendHornWheelResultRpt(int32_t config_id, int64_t gun_value, int32_t multiple, int64_t currency_delta,
                              const std::vector<ItemInfo>& items) override;
  void SendMatchRankReq(int32_t match_type) override;
  void SendGunForgeReq(int8_t use_crystal) override;
  void SendRoomUserCountSummaryReq() override;
  void SendRoomUserCountDetailReq(int32_t config_id, int32_t start_id, int32_t count) override;
  void QuitScene() override;
  void ReturnToHall() override;
  void QuitGameGroup(int32_t group_id) override;
  // A view neither owns its text nor promises a closing zero, so text needed after the call has to
  // be copied.
  void Toast(std::string_view text) override;
  void ErrorToast(const INetProtocol& reply) override;
  void OpenUI(UIType type, const ValueList& params) override;
  GamePlayer* Profile() override;
};

}  // namespace coral
