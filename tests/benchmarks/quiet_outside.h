// A room's outside that sends nothing and opens nothing, for the benchmarks that time the room on its own.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "account/game_player.h"
#include "room/model/room_outside.h"

namespace coral::bench {

// Stands in for the room's surroundings with overrides that have empty bodies, so a call out of
// the room adds little beyond the call itself to a timed step, and no request made through it
// brings a reply. Profile() is the one override that yields a value, and it reads the field below.
class QuietOutside final : public RoomOutside {
 public:
  void SendHitReq(int32_t, int32_t, const std::vector<int32_t>&) override {}
  void SendBossHitReq(int32_t) override {}
  void SendAcrossHitReq(int32_t, int32_t, const std::vector<int32_t>&, int64_t) override {}
  void SendAcrossBossHitReq(int32_t, int64_t) override {}
  void SendRobotHitRpt(int32_t, int32_t) override {}
  void SendEnterFishingGameReq(int32_t, int32_t, int32_t, int32_t) override {}
  void SendExitSiteReq(int32_t, int32_t) override {}
  void SendWarheadLockReq(const ItemInfo&, int32_t) override {}
  void SendWarheadBoomReq() override {}
  void SendBossNextAppearTimeReq() override {}
  void SendBossRankReq() override {}
  void SendTreasureGameBalanceReq(const std::vector<int8_t>&) override {}
  void SendMatchRankReq(int32_t) override {}
  void SendGunForgeReq(int8_t) override {}
  void SendRoomUserCountSummaryReq() override {}
  void SendRoomUserCountDetailReq(int32_t, int32_t, int32_t) override {}
  void QuitScene() override {}
  void ReturnToHall() override {}
  void QuitGameGroup(int32_t) override {}
  void Toast(std::string_view) override {}
  // The error is dropped here, so a benchmark has to check the room's state itself to notice a
  // failure reported this way.
  void ErrorToast(const INetProtocol&) override {}
  void OpenUI(UIType, const ValueList&) override {}
  // Lends a raw pointer without sharing ownership; it is null until profile is set.
  GamePlayer* Profile() override { return profile.get(); }

  // Empty by default; whoever sets it shares ownership, and replacing it can leave pointers from
  // earlier Profile() calls dangling.
  std::shared_ptr<GamePlayer> profile;
};

}  // namespace coral::bench
