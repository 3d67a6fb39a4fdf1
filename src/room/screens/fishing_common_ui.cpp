#include "room/screens/fishing_common_ui.h"

#include <cmath>

#include "account/game_player.h"
#include "content/tables/room_tables.h"
#include "framework/ui/screen_kit.h"
#include "room/model/fishing_room_module.h"
#include "room/model/room_boss.h"
#include "room/scene/room_links.h"
#include "room/screens/wheels/reward_wheel_queue.h"

namespace coral {
namespace {

constexpr int64_t kMillisecondsPerSecond = 1000;
constexpr int64_t kSecondsPerDay = 24 * 60 * 60;
constexpr int64_t kBossComeTipSeconds = 3;
constexpr int32_t kSportsCenterTab = 1;

}  // namespace

std::string FishingCommonUI::FormatBossTime(int64_t milliseconds) {
  const int64_t seconds = std::max<int64_t>(milliseconds, 0) / kMillisecondsPerSecond;
  return TimeHelper::FormatSpan(seconds % kSecondsPerDay, "hh:mm:ss");
}

void FishingCommonUI::OnAwake() { BaseFishingUI::OnAwake(); }

void FishingCommonUI::OnStart() {
  Listen(MsgType::ROOM_PLAYER_LASER_ENERGY_CHANGE, &FishingCommonUI::resetLaserButton);
  Listen(MsgType::ROOM_PLAYER_GUNVALUE_CHANGED, &FishingCommonUI::resetLaserButton);
  Listen(MsgType::ROOM_TRY_USE_LASER_SUCCESS, &FishingCommonUI::onTryUseLaserSuccess);
  BaseFishingUI::OnStart();
  GetNode().GetOrAdd<RewardWheelQueue>();
  ShowByRoomType();
  resetLaserButton();
  refreshBossTime();
}

void FishingCommonUI::OnUpdate(float /*seconds*/) { refreshBossTime(); }

void FishingCommonUI::ShowByRoomType() {
  const bool energy = room && room->Type == EnumFishingRoomType::Energy;
  Show("btnMagic", energy);
  for (const std::string_view name : {"btnBomb", "btnChoose", "LaserGun", "btnItem_1_3"}) {
    if (const Ref<Node> found = GetNode().FindDeep(name)) found->SetActive(!energy);
  }
  for (const std::string_view name : {"btnItem_1_16", "btnItem_1_17"}) {
    if (const Ref<Node> found = GetNode().FindDeep(name)) found->SetActive(energy);
  }
}

void FishingCommonUI::OnFishingBtnClick(Node& button) {
  BaseFishingUI::OnFishingBtnClick(button);
  const std::string& name = button.Name();
  if (name == "btnMagic") {
    Raise(MsgType::ROOM_FORCE_CANCEL_ALL_STATE);
    UI().OpenUI(EnumUIType::MagicUI);
  } else if (name == "btnSportsCenter") {
    UI().OpenUI(EnumUIType::ArenaUI, {kSportsCenterTab});
  }
}

void FishingCommonUI::resetLaserButton() {
  const FishingRoomModule* module = RoomModuleOrNull();
  const GamePlayer* profile = FindPlayer();
  const auto global = TFishGlobalHelper::GetRow(1);
  if (!module || !profile || !global || !module->Playerself()) return;
  const int64_t cost = module->Playerself()->GunValue * global->EnergyCostDegreeForShoot;
  // A shot that costs nothing would be a division by zero: such a laser shows no charge.
  const float ratio = cost > 0 ? static_cast<float>(profile->LaserGunEnergy) / static_cast<float>(cost) : 0;
  Node& laser = GetNode().Child("LaserGun");
  const bool full = ratio >= 1;
  laser.Child("EffectLaserGun").SetActive(full);
  laser.Child("Can use").SetActive(full);
  Image(laser.Child("Fill")).SetFillAmount(ratio - std::floor(ratio));
  SetText(laser.Child("Text"), static_cast<int64_t>(std::floor(ratio)));
}

void FishingCommonUI::onTryUseLaserSuccess() {
  Node& warn = GetNode().Child("LaserGun").Child("Warn");
  warn.SetActive(false);
  warn.SetActive(true);
}

void FishingCommonUI::refreshBossTime() {
  const FishingRoomModule* module = RoomModuleOrNull();
  Node& time = GetNode().Child("txtWorldBossTime");
  const Ref<Node> box = time.Parent();
  const int64_t next = module ? module->GetNextBossTime() : 0;
  if (next == 0) {
    Hide("btnWorldBoss");
    Hide("btnWorldBossRank");
    box->SetActive(false);
    isBossComePlayed = false;
    return;
  }
  box->SetActive(true);
  if (const RoomBossPtr& boss = module->GetBoss()) {
    const int64_t left =
        static_cast<int64_t>(boss->GetRealTimeForDead()) - static_cast<int64_t>(TimeHelper::GetServerTimestamp());
    SetText(time, FormatBossTime(left));
    Show("btnWorldBossRank");
    Hide("btnWorldBoss");
  } else {
    SetText(time, FormatBossTime(next));
    Show("btnWorldBoss");
    Hide("btnWorldBossRank");
    if (next / kMillisecondsPerSecond <= kBossComeTipSeconds && !isBossComePlayed) {
      isBossComePlayed = true;
      PlaySound("bossCome");
    }
  }
}

}  // namespace coral
