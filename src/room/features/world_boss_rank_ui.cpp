/*
 * Starts with an empty list, asks the room module for the ranking and refills the list whenever an
 * answer is announced. The rows stay with the module; this screen keeps only the callback to run
 * when it closes.
 */
#include "room/features/world_boss_rank_ui.h"

#include "framework/ui/lists/dynamic_infinity_list.h"
#include "framework/ui/screen_kit.h"
#include "room/features/world_boss_rank_item_ctrl.h"
#include "room/model/fish_events.h"
#include "room/model/fishing_room_module.h"
#include "room/scene/room_links.h"

namespace coral {

void WorldBossRankUI::SetUI(const Value& params) {
  if (const auto action = params.At(0)["OnClose"].AsShared<const std::function<void()>>()) on_close_callback_ = *action;
}

void WorldBossRankUI::OnStart() {
  // Registered before the request goes out, so that no answer can be missed.
  Listen(msg_type::ROOM_BOSS_RANK_ACK, &WorldBossRankUI::OnRank);
  ChildComponent<DynamicInfinityList>("content").SetDataProvider<WorldBossRankItemCtrl>(
      std::vector<WorldBossRankData>{});
  if (FishingRoomModule* module = RoomModuleOrNull()) module->SendBossRankReq();
}

void WorldBossRankUI::OnRank() {
  const FishingRoomModule* module = RoomModuleOrNull();
  if (!module) return;
  const auto& rows = module->GetBossRankData();
  ChildComponent<DynamicInfinityList>("content").SetDataProvider<WorldBossRankItemCtrl>(rows);
  // Decided only once an answer is in, so an empty ranking is told apart from one still awaited.
  Show("txtEmpty", rows.empty());
}

void WorldBossRankUI::OnRelease() {
  // The member is emptied before the call, so a release set off by the callback itself would not
  // run it twice.
  if (on_close_callback_) std::exchange(on_close_callback_, {})();
}

}  // namespace coral
