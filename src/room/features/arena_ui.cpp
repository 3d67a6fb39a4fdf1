#include "room/features/arena_ui.h"

#include "account/balance_pills.h"
#include "account/events/site_events.h"
#include "account/game_player.h"
#include "account/login_module.h"
#include "account/net_controller.h"
#include "content/tables/room_tables.h"
#include "framework/core/module_manager.h"
#include "framework/core/ui_types/main_ui.h"
#include "framework/ui/screen_kit.h"
#include "room/features/match_rules.h"
#include "room/model/fishing_main_module.h"

namespace coral {
namespace {

constexpr int32_t kFishingGroup = 1;
constexpr int32_t kNone = -1;
constexpr int32_t kFreeCard = 1;

}  // namespace

void ArenaUI::SetUI(const Value& params) { open_type_ = params.At(0).AsInt(); }

void ArenaUI::OnStart() {
  // Drawn once, as it opens.
  ChildComponent<BalancePills>("").Draw();
  OnClick(Child("scrollViewFree").Child("content").ChildAt(0).Child("Attend"), [this] { OnBtnChallenge(kFreeCard); });
  OnClick(Child("scrollViewPrize").Child("content").ChildAt(0).Child("Attend"), [this] { OnBtnChallenge(0); });
}

// The room the player sits in reads the room id and the match type, so neither changes before the way is clear: the
// gun value is unlocked and, from inside a room, that room has been left.
void ArenaUI::OnBtnChallenge(int32_t free) {
  const int32_t room_id = free == kFreeCard ? match_rules::kFreeRoomId : match_rules::kPrizeRoomId;
  const int32_t match_type = free == kFreeCard ? match_rules::kFreeMatch : match_rules::kPrizeMatch;
  const auto room = TFishRoomHelper::GetRow(room_id);
  if (!room) {
    log::Error("缺少比赛房间配置 {0}", room_id);
    return;
  }
  if (Controller().player->un_lock_gun < room->Unlock) {
    Toast(Format("请解锁{0}倍炮台后进入该比赛场", room->Unlock));
    return;
  }
  const auto choose = [room_id, match_type] {
    Sys().room_config_id = room_id;
    if (auto* hall = ModuleManager::Instance().Get<FishingMainModule>()) hall->match_type = match_type;
  };
  if (open_type_ != kFromHall) {
    // The continuation runs only after a successful exit.
    Net().SendExitGameReq([choose] {
      choose();
      Net().SendEnterFishingGameReq(Sys().room_config_id, kNone, kNone, kNone);
    });
    return;
  }
  choose();
  Net().SendEnterSiteReq(Sys().site_id, kNone, kNone, kNone);
}

// A seated player stays in the fishing group; only one who came from the hall leaves it.
void ArenaUI::OnBtnRelease() {
  if (open_type_ == kFromHall) Login().AccessServiceReq(kFishingGroup, EnumAccessServiceType::QuitGame);
  CloseUI();
}

void ArenaUI::OnRelease() {
  if (UI().FindUIByUIType(enum_ui_type::MainUI)) Raise(msg_type::CLIENT_ARENA_CLOSED);
}

}  // namespace coral
