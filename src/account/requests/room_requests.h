// The requests of a fishing room, but for shots and hits.
#pragma once

#include <cstdint>
#include <vector>

#include "account/requests/request_sender.h"
#include "content/tables/item_info.h"

namespace coral {

class RoomRequests : public virtual RequestSender {
 public:
  void SendEnterFishingGameReq(int32_t config_id, int32_t room_id, int32_t seat_id, int32_t password);
  void SendExitGameReq(Continuation action = {});
  void SendGetReadyReq();
  void SendJoinMatchReq();
  void SendSetRoomPasswordReq(int32_t password);
  void SendIntegralGainQueryReq();
  void SendFishTideForTestReq();

  // Does nothing outside a fishing game.
  void SendGunValueChangeReq(int64_t gun_value);
  void SendGunUnlockReq();
  void SendGunSwitchReq(int32_t gun_id);
  void SendMultipleHitChangeReq(int32_t value);

  void SendItemUseReq(int32_t item_id, int32_t item_sub_id, int64_t count, int32_t group_id, int32_t service_id);
  // The request has room for only the low 32 bits of the count.
  void SendWarheadLockReq(const ItemInfo& bomb_info, int32_t fish_id);
  void SendWarheadBoomReq();
  void SendEnergyStoreReq();
  void SendEnergyShootReq(int32_t angle, const std::vector<int32_t>& fish_ids);

  void SendBossRankReq();
  void SendBossNextAppearTimeReq();
  void SendBonusWheelReq();
  void SendCLFRTreasureGameBalanceReq(const std::vector<int8_t>& results);
  void SendHornWheelResultRpt(int32_t config_id, int64_t gun_value, int32_t multiple, int64_t currency_delta,
                              const std::vector<ItemInfo>& items);
};

}  // namespace coral
