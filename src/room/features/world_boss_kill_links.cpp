/*
 * Listens for boss kills and picks the screen to show from the message's gain, keeping no state of
 * its own.
 */
#include "room/features/world_boss_kill_links.h"

#include "framework/ui/screen_kit.h"
#include "room/model/fishing_room_module.h"
#include "room/scene/room_links.h"

namespace coral {

void WorldBossKillLinks::OnStart() { Listen(MsgType::ROOM_BOSS_KILL_NTF, &WorldBossKillLinks::OnBossKill); }

void WorldBossKillLinks::OnBossKill(const Message& message) {
  const int64_t gain = message["Gain"].AsInt64();
  if (gain > 0) {
    UI().OpenUI(EnumUIType::WorldBossResultUI,
                {ValueMap{{"BossId", message["Id"].AsInt()}, {"Rank", message["Rank"].AsInt()}, {"Delta", gain}}});
  } else if (UI().FindUIByUIType(EnumUIType::WorldBossRankUI)) {
    // An open ranking does not run its OnStart again, so the request is sent from here; a newly
    // opened one sends its own.
    if (FishingRoomModule* module = RoomModuleOrNull()) module->SendBossRankReq();
  } else {
    UI().OpenUI(EnumUIType::WorldBossRankUI);
  }
}

}  // namespace coral
