// Everything the room model does outside itself but for the scene: the requests it sends, what it shows the player
// and the profile it pays into. room_services.h is the client's; tests connect their own.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/value.h"
#include "content/tables/item_info.h"
#include "framework/core/enum_ui_type.h"
#include "framework/core/service.h"
#include "net/protocol/net_protocol.h"

namespace coral {

class GamePlayer;

class RoomOutside {
 public:
  virtual ~RoomOutside() = default;

  virtual void SendHitReq(int32_t bullet_id, int32_t fish_id, const std::vector<int32_t>& related) = 0;
  virtual void SendBossHitReq(int32_t bullet_id) = 0;
  virtual void SendAcrossHitReq(int32_t bullet_id, int32_t fish_id, const std::vector<int32_t>& related,
                                int64_t hit_cache) = 0;
  virtual void SendAcrossBossHitReq(int32_t bullet_id, int64_t hit_cache) = 0;
  virtual void SendRobotHitRpt(int32_t bullet_id, int32_t fish_id) = 0;
  virtual void SendEnterFishingGameReq(int32_t config_id, int32_t room_id, int32_t seat_id, int32_t password) = 0;
  virtual void SendExitSiteReq(int32_t site_id, int32_t reason) = 0;
  virtual void SendWarheadLockReq(const ItemInfo& bomb, int32_t fish_id) = 0;
  virtual void SendWarheadBoomReq() = 0;
  virtual void SendBossNextAppearTimeReq() = 0;
  virtual void SendBossRankReq() = 0;
  virtual void SendTreasureGameBalanceReq(const std::vector<int8_t>& results) = 0;
  // A report without a reply; stand-ins of the outside that do not follow it need not take it.
  virtual void SendHornWheelResultRpt(int32_t /*config_id*/, int64_t /*gun_value*/, int32_t /*multiple*/,
                                      int64_t /*currency_delta*/, const std::vector<ItemInfo>& /*items*/) {}
  virtual void SendMatchRankReq(int32_t match_type) = 0;
  virtual void SendGunForgeReq(int8_t use_crystal) = 0;
  virtual void SendRoomUserCountSummaryReq() = 0;
  virtual void SendRoomUserCountDetailReq(int32_t config_id, int32_t start_id, int32_t count) = 0;
  // Leaves the room and then its site, as the leave dialog does.
  virtual void QuitScene() = 0;
  // Back to the lobby, once the site is left.
  virtual void ReturnToHall() = 0;
  // Tells the gate that the player has left the game of that group, as entering a site had joined it.
  virtual void QuitGameGroup(int32_t group_id) = 0;

  virtual void Toast(std::string_view text) = 0;
  // The reply's error text.
  virtual void ErrorToast(const INetProtocol& reply) = 0;
  virtual void OpenUI(UIType type, const ValueList& params = {}) = 0;

  // Null before the sign-in.
  virtual GamePlayer* Profile() = 0;
  int32_t OwnUserId();
};

inline RoomOutside& RoomOut() { return Service<RoomOutside>::Get(); }

}  // namespace coral
