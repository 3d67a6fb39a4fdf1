/*
 * Waits for the player's own catch of the treasure fish and then leads into the treasure game
 * through a timed task. The isEnterTreasure flag on the room module is the gate: it is set at the
 * catch, turns away further catches, and is cleared here only if the game's objects are missing.
 */
#include "room/features/treasure_game_door.h"

#include "content/assets/res_manager.h"
#include "framework/ui/screen_kit.h"
#include "room/model/fishing_room_module.h"
#include "room/model/room_fish.h"
#include "room/model/room_player.h"
#include "room/scene/room_links.h"

namespace coral {
namespace {

constexpr float kAfterCatch = 1;
constexpr float kForeshowSeconds = 2;

}  // namespace

void TreasureGameDoor::OnStart() { Listen(MsgType::ROOM_FISH_DESTROY, &TreasureGameDoor::OnFishDestroy); }

void TreasureGameDoor::OnFishDestroy(const Message& message) {
  FishingRoomModule* module = RoomModuleOrNull();
  const auto fish = message["Fish"].AsShared<RoomFish>();
  const auto player = message["Player"].AsShared<RoomPlayer>();
  // The message goes out for other players' catches too, so the catcher is compared with the
  // player's own seat.
  if (!module || !fish || !player || fish->ConfigID != kTreasureFish || player != module->Playerself()) return;
  if (module->isEnterTreasure) return;
  // Set before the task starts, not after its delay, so that a second catch within that second
  // cannot start another Enter.
  module->isEnterTreasure = true;
  StartTask(Enter());
}

Task TreasureGameDoor::Enter() {
  co_await Seconds(kAfterCatch);
  // Fetched again after the wait, since the room may have been left meanwhile.
  FishingRoomModule* module = RoomModuleOrNull();
  if (!module) co_return;
  const std::vector<int8_t>* objects = module->GetTreasureObjectArr();
  if (!objects) {
    // Without the server's objects there is no game, and the seat must not stay silenced.
    module->isEnterTreasure = false;
    co_return;
  }
  // Goes out before the foreshow, so listeners get the objects ahead of the game screen.
  Raise(MsgType::ROOM_TREASURE_GAME_ENTER, {}, {{"TreasureObjArr", Value::Of(*objects)}});
  const Ref<Node> foreshow = ResManager::Instance().LoadInstance("UIPrefab/AgateForeshowUI", &GetNode().Child("top"));
  if (foreshow) foreshow->SetLocalPosition(Vec2(0));
  // The wait and the opening do not depend on the foreshow having loaded.
  co_await Seconds(kForeshowSeconds);
  if (foreshow) foreshow->Destroy();
  UI().OpenUI(EnumUIType::AgateMainUI);
}

}  // namespace coral
